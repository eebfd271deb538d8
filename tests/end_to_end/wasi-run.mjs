// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Runs a WASI program under Node.js: node wasi-run.mjs PROGRAM.wasm [ARG...]
// The program gets this process's arguments, environment and standard
// streams, and its exit status becomes this process's.
//
// Node's stream objects for fds 0-2 are never touched (process.stdout and
// the like, or importing 'node:process', which builds them): making one
// turns a pipe non-blocking, and the program's writes would fail where they
// should wait. Messages go straight to fd 2.
//
// The whole module is compiled before the program starts, at once and on
// this thread: V8 would otherwise compile each function when first called
// and optimise it later, and short of memory that fails, or waits forever,
// with the program half run. Here it fails first, saying so, exit status 70.
import { readFileSync, writeSync } from 'node:fs';
import { setFlagsFromString } from 'node:v8';

// node:wasi is experimental: keep that warning off the program's standard
// error, and let any other through.
process.removeAllListeners('warning');
process.on('warning', (warning) => {
  if (warning.name !== 'ExperimentalWarning') {
    writeSync(2, `${warning.name}: ${warning.message}\n`);
  }
});
// Node ignores SIGPIPE and SIGXFSZ, as the native program does: a write to a
// pipe whose reader has gone, or past the file-size limit, just fails.

const [program, ...args] = process.argv.slice(2);
if (program === undefined) {
  writeSync(2, 'usage: node wasi-run.mjs PROGRAM.wasm [ARG...]\n');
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
let instance;
try {
  setFlagsFromString('--no-wasm-lazy-compilation');
  setFlagsFromString('--no-wasm-tier-up');
  instance = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(program)),
                                      wasi.getImportObject());
} catch (error) {
  writeSync(2, `wasi-run.mjs: ${program} cannot start: ${error.message}\n`);
  process.exit(70);
}
process.exitCode = wasi.start(instance);
