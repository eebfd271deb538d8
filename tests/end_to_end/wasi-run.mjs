// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Runs a WASI program under Node.js: node wasi-run.mjs [--trace] PROGRAM.wasm [ARG...]
// The program gets this process's arguments, environment and standard
// streams, and its exit status becomes this process's. With --trace, each
// WASI call the program makes is written to standard error before it is
// served, one a line: its name and arguments, and for fd_write and
// fd_pwrite the bytes of each buffer, as "\xHH" strings.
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

const tracing = process.argv[2] === '--trace';
const [program, ...args] = process.argv.slice(tracing ? 3 : 2);
if (program === undefined) {
  writeSync(2, 'usage: node wasi-run.mjs [--trace] PROGRAM.wasm [ARG...]\n');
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
const imports = wasi.getImportObject();
let memory;
if (tracing) {
  // The buffers of an iovec array: {buf, buf_len} pairs of 32-bit words.
  const buffers = (iovs, count) => {
    const view = new DataView(memory.buffer);
    return Array.from({ length: count }, (_, i) => {
      const bytes = new Uint8Array(memory.buffer, view.getUint32(iovs + 8 * i, true),
        view.getUint32(iovs + 8 * i + 4, true));
      return `"${Array.from(bytes, (b) => `\\x${b.toString(16).padStart(2, '0')}`).join('')}"`;
    });
  };
  for (const [space, calls] of Object.entries(imports)) {
    imports[space] = Object.fromEntries(Object.entries(calls).map(([name, serve]) => [name,
      (...params) => {
        const shown = name === 'fd_write' || name === 'fd_pwrite'
          ? [...params, ...buffers(params[1], params[2])] : params;
        writeSync(2, `${name}(${shown.join(', ')})\n`);
        return serve(...params);
      }]));
  }
}
const instance = await WebAssembly.instantiate(module, imports);
memory = instance.exports.memory;
process.exitCode = wasi.start(instance);
