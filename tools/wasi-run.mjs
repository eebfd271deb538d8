// Runs a WASI program under Node.js: node wasi-run.mjs PROGRAM.wasm [ARG...]
// The program gets this process's arguments, environment and standard
// streams, and its exit status becomes this process's.
import { readFile } from 'node:fs/promises';
import process from 'node:process';

// node:wasi is experimental: keep that warning off the program's standard
// error, and let any other through.
process.removeAllListeners('warning');
process.on('warning', (warning) => {
  if (warning.name !== 'ExperimentalWarning') {
    process.stderr.write(`${warning.name}: ${warning.message}\n`);
  }
});
// Node ignores SIGPIPE and SIGXFSZ, as the native program does: a write to a
// pipe whose reader has gone, or past the file-size limit, just fails.

const [program, ...args] = process.argv.slice(2);
if (program === undefined) {
  process.stderr.write('usage: node wasi-run.mjs PROGRAM.wasm [ARG...]\n');
  process.exit(2);
}

const { WASI } = await import('node:wasi');
const wasi = new WASI({
  version: 'preview1',
  args: [program, ...args],
  env: process.env,
  stdin: 0,
  stdout: 1,
  stderr: 2,
  returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
