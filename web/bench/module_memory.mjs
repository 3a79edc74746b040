// The module in Node rolling the largest press (every type at 32767, seed 2026) and writing
// every format of it, each document dropped once written: run it under GNU time to see the
// most memory the module takes,
//   /usr/bin/time -f %M node web/bench/module_memory.mjs [--strings] [WEB_FOLDER]
// By default each document is handed over in pieces (writeChunks); with --strings each is
// written as one string by its function, but the Foundry actor, which no string holds.
// It prints each format's length, so that a run that wrote less shows.
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const strings = process.argv.includes('--strings');
const [folder] = process.argv.slice(2).filter((argument) => argument !== '--strings');
const webFolder = path.resolve(folder ?? path.join(root, 'build/wasm/web'));
const hoard = await import(pathToFileURL(path.join(webFolder, 'hoard.mjs')));

const quantities = Object.fromEntries(hoard.treasureTypes.map((type) => [type, 32767]));
const press = hoard.roll({ quantities, seed: '2026' });
const formats = ['text', 'json', 'report', 'markdown', 'foundryJournal', 'pressFile', 'items', 'csv',
  'foundryActor'];
for (const format of formats) {
  let length = 0;
  if (strings && format !== 'foundryActor') {
    length = hoard[format](press).length;
  } else {
    hoard.writeChunks(press, format, (piece) => {
      length += piece.length;
    });
  }
  console.log(`${format}: ${length}`);
}
