// The npm package that `npm pack` makes in build/wasm/: what it holds, and that a project which
// vendors it imports and rolls through the package's exports.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const cli = process.env.HOARD_CLI ?? path.join(root, 'build/release/cli/hoard-cli');
const webFolder = process.env.HOARD_WEB ?? path.join(root, 'build/wasm/web');
const packageFolder = path.dirname(webFolder);
const scratch = mkdtempSync(path.join(tmpdir(), 'hoard-package-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

const [packed] = JSON.parse(
  execFileSync('npm', ['pack', '--json', '--pack-destination', scratch], {
    cwd: packageFolder,
    encoding: 'utf8',
  }),
);

test("the package holds the module, its types, a README and the licence alone, at hoard-cli's version", () => {
  assert.deepEqual(packed.files.map((file) => file.path).sort(), [
    'LICENSE',
    'README.md',
    'package.json',
    'web/hoard.d.ts',
    'web/hoard.mjs',
    'web/hoard.wasm',
  ]);
  const manifest = JSON.parse(readFileSync(path.join(packageFolder, 'package.json'), 'utf8'));
  assert.equal(manifest.license, 'GPL-3.0-or-later');
  const cliVersion = execFileSync(cli, ['--version'], { encoding: 'utf8' });
  assert.equal(cliVersion, `hoard-cli ${manifest.version}\nLicense: ${manifest.license}\n`);
  assert.match(readFileSync(path.join(packageFolder, 'LICENSE'), 'utf8'), /GNU GENERAL PUBLIC LICENSE\s+Version 3/);
});

test('nothing in the package is executable', () => {
  const listing = execFileSync('tar', ['-tvzf', path.join(scratch, packed.filename)], { encoding: 'utf8' });
  const modes = listing.trim().split('\n').map((line) => line.split(/\s+/));
  assert.ok(modes.some(([, , , , , name]) => name === 'package/web/hoard.wasm'));
  for (const [mode, , , , , name] of modes) assert.doesNotMatch(mode, /x/, name);
});

test("the package's README shows how to roll", () => {
  assert.match(readFileSync(path.join(packageFolder, 'README.md'), 'utf8'), /import \{ roll.* from 'hoard-treasure'/);
});

// A project of its own that has the package unpacked among its dependencies.
const project = path.join(scratch, 'project');
const vendored = path.join(project, 'node_modules', packed.name);
mkdirSync(vendored, { recursive: true });
execFileSync('tar', ['-xzf', path.join(scratch, packed.filename), '-C', vendored, '--strip-components=1']);
writeFileSync(path.join(project, 'package.json'), JSON.stringify({ type: 'module', private: true }));

test('a project that vendors the package rolls through its exports', () => {
  const script = path.join(project, 'roll.mjs');
  writeFileSync(
    script,
    `import { roll, json } from '${packed.name}';\n` +
      `process.stdout.write(json(roll({ quantities: { H: 2, A: 1 }, seed: '7' })));\n`,
  );
  const vendoredJson = execFileSync(process.execPath, [script], { encoding: 'utf8' });
  assert.ok(vendoredJson === execFileSync(cli, ['--json', '--seed', '7', 'H=2', 'A=1'], { encoding: 'utf8' }));
});

test("the package's types describe its API to TypeScript", () => {
  const source = path.join(project, 'check.ts');
  writeFileSync(
    source,
    [
      'import {',
      '  roll, report, fieldNames, listFieldNames, treasureTypes, maxQuantity, largestSeed, version,',
      "  license, items, csv, foundryActor, writeChunks, rollSeparately, eachHoardFormats,",
      "  type Press, type FieldName, type TreasureType, type Hoards, type EachHoardFormat,",
      "} from 'hoard-treasure';",
      "const press: Press = roll({ quantities: { H: 2, A: 1 }, seed: 7n, standardMisc: true });",
      "const lines: string = report(press, { gems: 3 });",
      "const data: string[] = [items(press), csv(press), foundryActor(press)];",
      "writeChunks(press, 'foundryActor', (bytes: Uint8Array) => bytes.length);",
      "const hoards: Hoards = rollSeparately({ quantities: { H: 2 }, seed: '7' });",
      "const each: EachHoardFormat[] = [...eachHoardFormats];",
      "const alone: Press[] = [...hoards, hoards.hoard(hoards.length - 1)];",
      "const seeds: BigUint64Array = hoards.seeds();",
      "const separate: string = hoards.write('csv') + roll(hoards.hoardOptions(0)).seed;",
      '// @ts-expect-error: a report is of one whole press',
      "hoards.write('report');",
      '// @ts-expect-error: a format is named as its writer is',
      "writeChunks(press, 'xml', () => {});",
      "const names: readonly FieldName[] = fieldNames;",
      "const total: string = press.fields.TotalValue;",
      'const lists: readonly FieldName[] = listFieldNames;',
      'const types: readonly TreasureType[] = treasureTypes;',
      'const bounds: [number, bigint] = [maxQuantity, largestSeed];',
      'const about: string = `${version} ${license}`;',
      '// @ts-expect-error: the names cannot be changed',
      "fieldNames.push('gemNo');",
      '// @ts-expect-error: W is no treasure type',
      "roll({ quantities: { W: 1 } });",
      '// @ts-expect-error: a seed is a decimal string or a bigint',
      "roll({ seed: 7 });",
      'export { lines, names, total, lists, types, bounds, about, data, each, alone, seeds, separate };',
      '',
    ].join('\n'),
  );
  execFileSync('tsc', ['--noEmit', '--strict', '--module', 'node16', '--moduleResolution', 'node16', source], {
    cwd: project,
    encoding: 'utf8',
  });
});
