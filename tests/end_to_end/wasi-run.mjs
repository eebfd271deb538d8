// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Runs a WASI program under Node.js: node wasi-run.mjs PROGRAM.wasm [ARG...]
// The program gets this process's arguments, environment and standard
// streams, and its exit status becomes this process's.
//
// Node's stream objects for fds 0-2 are never touched (process.stdout and
// the like): making one turns a pipe non-blocking, and the program's writes
// would fail where they should wait. Messages go straight to fd 2. Node
// ignores SIGPIPE and SIGXFSZ, as the native program does.
import { readFileSync, writeSync } from 'node:fs';

// node:wasi is experimental: keep that warning off the program's standard
// error, and let any other through.
process.removeAllListeners('warning');
process.on('warning', (warning) => {
  if (warning.name !== 'ExperimentalWarning') {
    writeSync(2, `${warning.name}: ${warning.message}\n`);
  }
});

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
const module = await WebAssembly.compile(readFileSync(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
