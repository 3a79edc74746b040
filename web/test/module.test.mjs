// The module against hoard-cli: the same seed and arguments give the same bytes.
// HOARD_WEB: the built web folder (build/wasm/web); HOARD_CLI: a hoard-cli to compare with;
// HOARD_WRITE_DRIVER: the writers' test driver (build/release/output/write_driver), which writes
// a press file's press as it stands.
import assert from 'node:assert/strict';
import { execFile, execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { before, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webFolder = process.env.HOARD_WEB ?? path.join(root, 'build/wasm/web');
const cli = process.env.HOARD_CLI ?? path.join(root, 'build/release/cli/hoard-cli');
// Writes the press of a press file as it stands, fields and all (hoard-cli --from rolls it anew).
const writeDriver = process.env.HOARD_WRITE_DRIVER ?? path.join(root, 'build/release/output/write_driver');
const hoard = await import(pathToFileURL(path.join(webFolder, 'hoard.mjs')));

const kTypes = [...'ABCDEFGHIJKLMNOPQRSTUV'];
const kLargest = Object.fromEntries(kTypes.map((type) => [type, 32767]));

const presses = [
  { name: 'small', options: { quantities: { H: 2, A: 1 }, seed: '7', title: "Dragon's lair" } },
  {
    name: 'mixed',
    options: {
      quantities: { A: 3, C: 12, G: 40, I: 5, R: 7, S: 100, U: 30, V: 12 },
      seed: '18446744073709551615',
      standardSpells: true,
      standardMisc: true,
      title: 'Ünder the "Keep" & <Vault> *1*',
    },
  },
  {
    name: 'hostile',
    options: {
      quantities: { H: 3, S: 6, U: 4 },
      seed: '99',
      title: 'Vault, "Keep" <b>&amp;</b>\r\n=SUM(A1)\t\\ \'x\' </script> 🐉',
    },
  },
  { name: 'largest', options: { quantities: kLargest, seed: '0' } },
];

function cliArguments({ quantities, seed, standardSpells, standardMisc, title }) {
  return [
    '--seed', seed,
    ...(standardSpells ? ['--standard-spells'] : []),
    ...(standardMisc ? ['--standard-misc'] : []),
    ...(title === undefined ? [] : [`--title=${title}`]),
    ...Object.entries(quantities).map(([type, count]) => `${type}=${count}`),
  ];
}

function runCli(args) {
  return execFileSync(cli, args, { maxBuffer: 1 << 30, encoding: 'utf8' });
}

// hoard-cli's flag of each format.
const kFormatFlags = {
  text: [], json: ['--json'], report: ['--report'], markdown: ['--markdown'],
  foundryJournal: ['--foundry-journal'], pressFile: ['--press'], items: ['--items'],
  csv: ['--csv'], foundryActor: ['--foundry-actor'],
};

// The hoard-cli command that writes format, of the hoards one by one when separately.
function referenceCommand(format, args, { separately = false } = {}) {
  return [cli, [...kFormatFlags[format], ...(separately ? ['--separately'] : []), ...args]];
}

// The document the reference writes, as bytes.
function reference(format, args, options) {
  const [program, programArgs] = referenceCommand(format, args, options);
  return execFileSync(program, programArgs, { maxBuffer: 2 ** 31 });
}

// The SHA-256 of what the reference writes, hashed as it is written (by sha256sum, so that the
// reference runs while the module writes): documents of a gigabyte.
function referenceHash(format, args, options) {
  const [program, programArgs] = referenceCommand(format, args, options);
  return new Promise((resolve, reject) => {
    execFile('bash', ['-c', 'set -o pipefail; "$0" "$@" | sha256sum', program, ...programArgs], (error, stdout) => {
      if (error) reject(error);
      else resolve(stdout.split(' ')[0]);
    });
  });
}

// What write(chunk) hands over, as one Buffer.
function chunked(write) {
  const chunks = [];
  write((chunk) => {
    assert.ok(chunk instanceof Uint8Array);
    chunks.push(chunk);
  });
  return Buffer.concat(chunks);
}

// The documents each writer of the module writes, beside the options that make hoard-cli
// write the same.
const writers = [
  { name: 'text', write: (press) => hoard.text(press), flags: [] },
  { name: 'json', write: (press) => hoard.json(press), flags: ['--json'] },
  { name: 'report', write: (press) => hoard.report(press), flags: ['--report'] },
  {
    name: 'report with limits',
    write: (press) => hoard.report(press, { gems: 10, jewelry: 0, specials: 32767 }),
    flags: ['--report', '--print-limits', '10,0,32767'],
  },
  { name: 'markdown', write: (press) => hoard.markdown(press), flags: ['--markdown'] },
  { name: 'foundryJournal', write: (press) => hoard.foundryJournal(press), flags: ['--foundry-journal'] },
  { name: 'pressFile', write: (press) => hoard.pressFile(press), flags: ['--press'] },
];
// The writers that hoard-cli has no flag for yet, against the reference.
const dataWriters = ['items', 'csv', 'foundryActor'];

// The module writes the press it rolled last from the press it keeps, and any other press from
// the parts handed in; each is written both ways.
const paths = [
  { name: 'kept', ready: (options) => hoard.roll(options) },
  {
    name: 'handed in',
    ready: (options) => {
      const press = hoard.roll(options);
      hoard.roll({ seed: '1' });
      return press;
    },
  },
];

for (const { name, options } of presses) {
  describe(`the ${name} press`, () => {
    let press;
    before(() => {
      press = hoard.roll(options);
    });
    const args = cliArguments(options);

    test('holds what it was rolled with', () => {
      assert.equal(press.seed, options.seed);
      assert.equal(press.title, options.title ?? '');
      assert.equal(press.standardSpells, options.standardSpells ?? false);
      assert.equal(press.standardMisc, options.standardMisc ?? false);
      assert.deepEqual(
        press.quantities,
        Object.fromEntries(kTypes.map((type) => [type, options.quantities[type] ?? 0])),
      );
    });

    test("has hoard-cli --json's fields, key for key and byte for byte", () => {
      const expected = JSON.parse(runCli(['--json', ...args]));
      assert.deepEqual(Object.keys(press.fields), Object.keys(expected));
      for (const [key, value] of Object.entries(expected)) {
        assert.ok(press.fields[key] === value, `${key} differs from hoard-cli's`);
      }
    });

    test("rolled by rollBytes is roll()'s, with hoard-cli's fields as bytes and where lines start", () => {
      const expected = JSON.parse(runCli(['--json', ...args]));
      const { press: rolled, bytes, lineStarts } = hoard.rollBytes(options);
      assert.deepEqual(rolled, press);
      assert.deepEqual(Object.keys(bytes), hoard.fieldNames);
      for (const [key, value] of Object.entries(expected)) {
        // Each in a buffer of its own, which a page can be handed without a copy.
        assert.equal(bytes[key].buffer.byteLength, bytes[key].length, key);
        assert.ok(Buffer.from(bytes[key]).equals(Buffer.from(value)), `${key} differs from hoard-cli's`);
      }
      assert.deepEqual(Object.keys(lineStarts), hoard.listFieldNames);
      for (const field of hoard.listFieldNames) {
        const lines = expected[field] === '' ? [] : expected[field].split('\r\n');
        const starts = new Uint32Array(lines.length);
        for (let line = 1; line < lines.length; ++line) {
          starts[line] = starts[line - 1] + Buffer.byteLength(lines[line - 1]) + 2;
        }
        assert.ok(Buffer.from(lineStarts[field].buffer).equals(Buffer.from(starts.buffer)), field);
      }
    });

    test('rolled by rollViews is rollBytes, its lists counted before their lines are found', () => {
      const { bytes, lineStarts } = hoard.rollBytes(options);
      const viewed = hoard.rollViews(options);
      assert.deepEqual(viewed.press, press);
      for (const field of hoard.fieldNames) {
        assert.ok(Buffer.from(viewed.views[field]).equals(Buffer.from(bytes[field])), field);
      }
      const counts = Object.fromEntries(hoard.listFieldNames.map((field) => [field, lineStarts[field].length]));
      assert.deepEqual(viewed.lineCounts, counts);
      const starts = viewed.lineStarts();
      for (const field of hoard.listFieldNames) {
        assert.ok(Buffer.from(starts[field].buffer).equals(Buffer.from(lineStarts[field].buffer)), field);
      }
    });

    for (const path of paths) {
      describe(`written from the press ${path.name}`, () => {
        before(() => {
          press = path.ready(options);
        });
        for (const writer of writers) {
          test(`${writer.name} is hoard-cli's`, () => {
            const written = writer.write(press);
            assert.ok(written === runCli([...writer.flags, ...args]), `${writer.name} differs`);
          });
        }
        for (const format of dataWriters) {
          test(`${format} is the reference's, as a string and in chunks`, () => {
            const expected = reference(format, args);
            const bytes = chunked((chunk) => hoard.writeChunks(press, format, chunk));
            assert.ok(bytes.equals(expected), `${format} in chunks differs`);
            if (expected.length < 2 ** 29 - 24) {
              assert.ok(hoard[format](press) === expected.toString('utf8'), `${format} differs`);
            } else {
              assert.throws(() => hoard[format](press), (error) =>
                error instanceof RangeError && /longer than a JavaScript string holds; writeChunks\(\)/.test(error.message));
            }
          });
        }
      });
    }
  });
}

describe('roll', () => {
  test('draws a fresh seed when none is given', () => {
    const seeds = new Set([hoard.roll().seed, hoard.roll().seed, hoard.roll().seed]);
    assert.equal(seeds.size, 3);
    for (const seed of seeds) assert.match(seed, /^(0|[1-9][0-9]*)$/);
    assert.ok(BigInt([...seeds][0]) <= 18446744073709551615n);
  });

  test('takes a seed as a bigint or with leading zeros, and gives it back in decimal', () => {
    const quantities = { B: 4 };
    const fields = hoard.roll({ quantities, seed: '42' }).fields;
    assert.deepEqual(hoard.roll({ quantities, seed: 42n }).fields, fields);
    const padded = hoard.roll({ quantities, seed: '00042' });
    assert.equal(padded.seed, '42');
    assert.deepEqual(padded.fields, fields);
  });

  test('with nothing to roll shows the start texts', () => {
    const { fields } = hoard.roll({ seed: '1' });
    assert.equal(fields.TotalValue, '0');
    assert.equal(fields.gemPrint, '');
    assert.deepEqual(Object.keys(fields), hoard.fieldNames);
  });

  const refused = [
    [{ quantities: { W: 1 } }, RangeError, /quantities has an unknown treasure type 'W'/],
    [{ quantities: { h: 1 } }, RangeError, /unknown treasure type 'h'/],
    [{ quantities: { AB: 1 } }, RangeError, /unknown treasure type 'AB'/],
    [{ quantities: { H: 40000 } }, RangeError, /quantities\.H must be a whole number from 0 to 32767, got 40000/],
    [{ quantities: { H: -1 } }, RangeError, /quantities\.H .* got -1/],
    [{ quantities: { H: 2.5 } }, RangeError, /quantities\.H .* got 2\.5/],
    [{ quantities: { H: '2' } }, TypeError, /quantities\.H .* got '2'/],
    [{ quantities: [1, 2] }, TypeError, /quantities must be an object/],
    [{ seed: '18446744073709551616' }, RangeError, /seed must be a whole number from 0 to 18446744073709551615/],
    [{ seed: '-1' }, RangeError, /seed .* got '-1'/],
    [{ seed: '1.5' }, RangeError, /seed .* got '1\.5'/],
    [{ seed: ' 7' }, RangeError, /seed .* got ' 7'/],
    [{ seed: '' }, RangeError, /seed .* got ''/],
    [{ seed: 7 }, TypeError, /seed .* \(a string\), got 7/],
    [{ seed: -1n }, RangeError, /seed .* got -1n/],
    [{ standardSpells: 'yes' }, TypeError, /standardSpells must be true or false/],
    [{ title: 3 }, TypeError, /title must be a string/],
    [{ seeds: '1' }, TypeError, /roll\(\) has no option 'seeds'/],
  ];
  for (const [options, type, message] of refused) {
    test(`refuses ${JSON.stringify(options, (_, v) => (typeof v === 'bigint' ? `${v}n` : v))}`, () => {
      assert.throws(() => hoard.roll(options), (error) => error instanceof type && message.test(error.message));
    });
  }
});

describe('a press, whose fields are decoded as they are read', () => {
  const rollers = { 'roll()': (options) => hoard.roll(options), 'rollBytes()': (options) => hoard.rollBytes(options).press };
  for (const [name, rolled] of Object.entries(rollers)) {
    test(`from ${name} reads as roll()'s after the next roll, and writes as it stands`, () => {
      const options = { quantities: { H: 3, S: 6, U: 4 }, seed: '99' };
      const expected = JSON.parse(JSON.stringify(hoard.roll(options)));
      const edited = { ...expected, fields: { ...expected.fields, magicItem: 'Sword +1' } };
      // Neither is read before the next roll gives its native back.
      const unread = rolled(options);
      const changed = rolled(options);
      changed.fields.magicItem = 'Sword +1';
      const last = rolled(options);
      assert.equal(hoard.json(last), runCli(['--json', ...cliArguments(options)]));
      last.fields.magicItem = 'Sword +1';
      assert.equal(hoard.json(last), hoard.json(edited));
      hoard.roll({ seed: '1' });
      assert.deepEqual(unread, expected);
      assert.deepEqual(changed, edited);
      assert.equal(hoard.json(changed), hoard.json(edited));
      assert.notEqual(hoard.json(edited), hoard.json(expected));
    });
  }
});

describe('the writers', () => {
  let press;
  before(() => {
    press = hoard.roll({ quantities: { H: 1 }, seed: '3' });
  });
  const refused = [
    [() => hoard.markdown(null), TypeError, /press must be a press from roll\(\)/],
    [() => hoard.markdown({ ...press, fields: undefined }), TypeError, /press\.fields must be an object/],
    [() => hoard.json({ ...press, fields: { ...press.fields, gemNo: 3 } }), TypeError, /press\.fields\.gemNo must be a string/],
    [() => hoard.text({ ...press, seed: '-3' }), RangeError, /press\.seed/],
    [() => hoard.pressFile({ ...press, quantities: { H: 99999 } }), RangeError, /press\.quantities\.H/],
    [() => hoard.report(press, { gems: 40000 }), RangeError, /limits\.gems must be a whole number from 0 to 32767/],
    [() => hoard.report(press, { gem: 1 }), TypeError, /limits has no option 'gem'/],
    [() => hoard.writeChunks(press, 'xml', () => {}), RangeError, /writeChunks\(\) writes text, json, .*foundryActor, not 'xml'/],
    [() => hoard.writeChunks(press, 'json', null), TypeError, /chunk must be a function, got null/],
    [() => hoard.writeChunks(null, 'json', () => {}), TypeError, /press must be a press from roll\(\)/],
  ];
  for (const [call, type, message] of refused) {
    test(`refuse ${message.source}`, () => {
      assert.throws(call, (error) => error instanceof type && message.test(error.message));
    });
  }

  test('write the press as it stands, also after it was changed', () => {
    const renamed = { ...press, title: 'Renamed', fields: { ...press.fields, gemNo: '12' } };
    assert.match(hoard.text(renamed), /^Treasure Name: Renamed$/m);
    assert.match(hoard.json(renamed), /"gemNo": "12"/);
  });

  // Of a press with swords and armour, whose categories only the press as rolled knows.
  test('write the data of a changed press from its fields, as the reference writes a press file', () => {
    const rolled = hoard.roll({ quantities: { H: 6, U: 3 }, seed: '17' });
    const changed = { ...rolled, fields: { ...rolled.fields, gemNo: '12' } };
    const file = path.join(tmpdir(), `hoard-module-test-${process.pid}.hoard.json`);
    writeFileSync(file, hoard.pressFile(changed));
    try {
      const driverFormats = { items: 'items', csv: 'csv', foundryActor: 'actor' };
      for (const format of dataWriters) {
        const expected = execFileSync(writeDriver, [driverFormats[format], '--press-file', file],
                                      { maxBuffer: 2 ** 31, encoding: 'utf8' });
        assert.ok(hoard[format](changed) === expected, format);
        assert.ok(hoard[format](rolled) !== expected, `${format} of the press as rolled`);
      }
    } finally {
      rmSync(file);
    }
  });

  test('throw what a chunk function throws once the writer is done, and write on as before', () => {
    const large = hoard.roll({ quantities: { H: 2000 }, seed: '4' });
    const expected = runCli(['--json', '--seed', '4', 'H=2000']);
    assert.ok(Buffer.byteLength(expected) > 2 << 20);
    let calls = 0;
    assert.throws(
      () => hoard.writeChunks(large, 'json', () => {
        ++calls;
        throw new Error('disk full');
      }),
      /disk full/,
    );
    assert.equal(calls, 1);
    assert.ok(hoard.json(large) === expected);
    assert.ok(chunked((chunk) => hoard.writeChunks(large, 'json', chunk)).toString('utf8') === expected);
  });
});

describe('rollSeparately', () => {
  for (const { name, options } of presses) {
    describe(`of the ${name} press`, () => {
      const args = cliArguments(options);
      let hoards;
      before(() => {
        hoards = hoard.rollSeparately(options);
      });

      if (name === 'largest') {
        test("gives each hoard the reference's seed and type", () => {
          const headings = execFileSync(
            'bash', ['-c', 'set -o pipefail; "$0" "$@" | grep "^Hoard "', ...referenceCommand('text', args, { separately: true }).flat()],
            { maxBuffer: 1 << 30, encoding: 'utf8' },
          ).trimEnd().split('\n');
          assert.equal(hoards.length, 22 * 32767);
          assert.equal(headings.length, hoards.length);
          const seeds = hoards.seeds();
          for (const index of [0, 1, 32766, 32767, 400000, hoards.length - 1]) {
            const { seed, quantities } = hoards.hoardOptions(index);
            const [type] = Object.keys(quantities);
            assert.equal(headings[index], `Hoard ${index + 1} of ${hoards.length}: type ${type}, seed ${seed}`);
            assert.equal(seed, String(seeds[index]));
          }
        });
        for (const format of hoard.eachHoardFormats) {
          test(`writes ${format} in chunks as the reference does`, async () => {
            const expected = referenceHash(format, args, { separately: true });
            const hash = createHash('sha256');
            let bytes = 0;
            const started = performance.now();
            hoards.writeChunks(format, (chunk) => {
              bytes += chunk.length;
              hash.update(chunk);
            });
            const seconds = ((performance.now() - started) / 1000).toFixed(2);
            console.error(`the largest press's hoards one by one as ${format}: ${bytes} bytes in ${seconds} s`);
            assert.equal(hash.digest('hex'), await expected);
          });
        }
        return;
      }

      test('holds what it was asked for, and each hoard as the reference rolls it', () => {
        const expected = JSON.parse(reference('json', args, { separately: true }));
        assert.equal(hoards.seed, options.seed);
        assert.equal(hoards.title, options.title);
        assert.deepEqual(hoards.quantities, hoard.roll(options).quantities);
        assert.equal(hoards.length, expected.length);
        assert.deepEqual([...hoards.seeds()].map(String), expected.map(({ seed }) => seed));
        const rolled = [...hoards];
        expected.forEach(({ seed, quantities, fields }, index) => {
          const [type] = Object.keys(quantities);
          const alone = { ...hoard.roll(options).quantities, [type]: 0 };
          for (const other of kTypes) alone[other] = other === type ? 1 : 0;
          assert.deepEqual(rolled[index], {
            seed, title: options.title, quantities: alone,
            standardSpells: options.standardSpells ?? false, standardMisc: options.standardMisc ?? false, fields,
          });
          assert.deepEqual(hoards.hoard(index), rolled[index]);
          assert.deepEqual(hoard.roll(hoards.hoardOptions(index)), rolled[index]);
        });
      });

      for (const format of hoard.eachHoardFormats) {
        test(`writes ${format} as the reference does, as a string and in chunks`, () => {
          const expected = reference(format, args, { separately: true });
          assert.ok(hoards.write(format) === expected.toString('utf8'), `${format} differs`);
          assert.ok(chunked((chunk) => hoards.writeChunks(format, chunk)).equals(expected), `${format} in chunks differs`);
        });
      }

      test('has hoards that write as hoard-cli writes them rolled alone', () => {
        const last = hoards.length - 1;
        const alone = cliArguments(hoards.hoardOptions(last));
        assert.ok(hoard.json(hoards.hoard(last)) === runCli(['--json', ...alone]));
        for (const format of dataWriters) {
          assert.ok(hoard[format](hoards.hoard(last)) === reference(format, alone).toString('utf8'), format);
        }
      });
    });
  }

  test('of a press without hoards writes every format as the reference does', () => {
    const hoards = hoard.rollSeparately({ seed: '5' });
    assert.equal(hoards.length, 0);
    assert.deepEqual([...hoards], []);
    for (const format of hoard.eachHoardFormats) {
      assert.ok(hoards.write(format) === reference(format, ['--seed', '5', 'A=0'], { separately: true }).toString('utf8'), format);
    }
    assert.throws(() => hoards.hoard(0), RangeError);
  });

  test('draws a fresh seed when none is given', () => {
    const seeds = new Set([1, 2, 3].map(() => hoard.rollSeparately({ quantities: { A: 1 } }).seed));
    assert.equal(seeds.size, 3);
  });

  test('names the formats that write hoards one by one', () => {
    assert.deepEqual(hoard.eachHoardFormats, ['text', 'json', 'markdown', 'foundryJournal', 'items', 'csv']);
    assert.ok(Object.isFrozen(hoard.eachHoardFormats));
  });

  const hoards = hoard.rollSeparately({ quantities: { H: 2 }, seed: '1' });
  const refused = [
    [() => hoard.rollSeparately(3), TypeError, /rollSeparately\(\) takes an object of options, got 3/],
    [() => hoard.rollSeparately({ seeds: '1' }), TypeError, /rollSeparately\(\) has no option 'seeds'/],
    [() => hoard.rollSeparately({ quantities: { W: 1 } }), RangeError, /unknown treasure type 'W'/],
    [() => hoards.write('report'), RangeError, /rollSeparately\(\) writes text, json, markdown, foundryJournal, items, csv, not 'report'/],
    [() => hoards.write('foundryActor'), RangeError, /not 'foundryActor'/],
    [() => hoards.writeChunks('json', 'file'), TypeError, /chunk must be a function/],
    [() => hoards.hoard(2), RangeError, /index must be a whole number from 0 to 1, got 2/],
    [() => hoards.hoard(-1), RangeError, /index .* got -1/],
    [() => hoards.hoardOptions('1'), TypeError, /index .* got '1'/],
  ];
  for (const [call, type, message] of refused) {
    test(`refuses ${message.source}`, () => {
      assert.throws(call, (error) => error instanceof type && message.test(error.message));
    });
  }
});

describe('what the module holds to', () => {
  test("is hoard-cli's version and licence", () => {
    assert.equal(runCli(['--version']), `hoard-cli ${hoard.version}\nLicense: ${hoard.license}\n`);
    assert.match(hoard.version, /^[0-9]+\.[0-9]+\.[0-9]+$/);
  });

  test("names the fields as hoard-cli --json's keys, in order", () => {
    assert.deepEqual(hoard.fieldNames, Object.keys(JSON.parse(runCli(['--json', '--seed', '1', 'A=0']))));
  });

  test('has the four lists as its list fields, and only they break lines', () => {
    const lists = ['gemPrint', 'jewelryPrint', 'specialPrint', 'magicItem'];
    assert.deepEqual(hoard.listFieldNames, lists);
    const { fields } = hoard.roll(presses.find((press) => press.name === 'mixed').options);
    for (const name of hoard.fieldNames) {
      assert.equal(fields[name].includes('\r\n'), hoard.listFieldNames.includes(name), name);
    }
  });

  test('has the treasure types and the bounds roll() takes', () => {
    assert.deepEqual(hoard.treasureTypes, kTypes);
    assert.equal(hoard.maxQuantity, 32767);
    assert.equal(hoard.largestSeed, 18446744073709551615n);
    const largest = hoard.roll({ seed: hoard.largestSeed, quantities: { V: hoard.maxQuantity } });
    assert.equal(largest.seed, `${hoard.largestSeed}`);
    assert.throws(() => hoard.roll({ seed: hoard.largestSeed + 1n }), RangeError);
    assert.throws(() => hoard.roll({ quantities: { A: hoard.maxQuantity + 1 } }), RangeError);
  });

  test('cannot be changed by a caller', () => {
    for (const names of [hoard.treasureTypes, hoard.fieldNames, hoard.listFieldNames]) {
      assert.ok(Object.isFrozen(names));
    }
  });
});

describe('titles', () => {
  // What cmark-gfm renders a Markdown heading as, as plain text.
  function renderedHeading(markdown) {
    const html = execFileSync('cmark-gfm', ['-e', 'autolink', '-e', 'strikethrough', '-e', 'table'], {
      input: markdown.split('\n')[0],
      encoding: 'utf8',
    });
    const entities = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': "'" };
    return html
      .replace(/<[^>]*>/g, '')
      .replace(/&(amp|lt|gt|quot|#39);/g, (entity) => entities[entity])
      .trim();
  }

  const rendered = [
    'Lair #',
    '# Lair ##',
    'See https://example.org/a_b_c or www.example.org/d_e',
    'mail to a_b@example.org',
    '*Keep* _of_ `the` ~~Old~~ <b>King</b> [x](y) | & \\ !',
    '1. First',
    '2) Second',
    '+ more',
    '- less',
    '= so',
    'Ünder the "Keep" & <Vault> *1*',
  ];
  for (const title of rendered) {
    test(`${JSON.stringify(title)} renders in Markdown as it reads`, () => {
      const markdown = hoard.markdown(hoard.roll({ seed: '1', quantities: { H: 1 }, title }));
      assert.equal(renderedHeading(markdown), title);
    });
  }

  const surrogates = [
    ['Lair\uD83D', 'Lair\uFFFD'],
    ['\uD800x', '\uFFFDx'],
    ['a\uDC00b', 'a\uFFFDb'],
    ['\uDE00\uD83D', '\uFFFD\uFFFD'],
    ['Dragon \uD83D\uDC09', 'Dragon \uD83D\uDC09'],
  ];
  for (const [title, kept] of surrogates) {
    test(`${JSON.stringify(title)} keeps every character, a lone surrogate as U+FFFD`, () => {
      const press = hoard.roll({ seed: '1', quantities: { A: 1 }, title });
      assert.equal(press.title, kept);
      assert.equal(JSON.parse(hoard.pressFile(press)).title, kept);
      assert.equal(hoard.markdown(press).split('\n')[0], `# ${kept}`);
    });
  }

  test('of two, three and four bytes that the pieces of a document cut read whole', () => {
    const options = { quantities: { A: 1500 }, seed: '5', title: 'Ü€🐉x'.repeat(200) };
    const expected = reference('text', cliArguments(options), { separately: true });
    // The module hands a document over in pieces of a mebibyte.
    let cut = 0;
    for (let at = 1 << 20; at < expected.length; at += 1 << 20) cut += (expected[at] & 0xc0) === 0x80;
    assert.ok(cut > 0, 'no piece ends inside a character');
    assert.ok(hoard.rollSeparately(options).write('text') === expected.toString('utf8'));
  });
});

describe('readPressFile', () => {
  test('reads back the press pressFile wrote, as roll() gave it', () => {
    const press = hoard.roll(presses.find(({ name }) => name === 'mixed').options);
    assert.deepEqual(hoard.readPressFile(hoard.pressFile(press)), press);
  });

  test("reads hoard-cli --press's file", () => {
    const read = hoard.readPressFile(runCli(['--press', '--seed', '9', '--standard-misc', '--title=Lair', 'H=2']));
    assert.equal(read.seed, '9');
    assert.equal(read.quantities.H, 2);
    assert.equal(read.standardMisc, true);
    assert.equal(read.standardSpells, false);
    assert.equal(read.title, 'Lair');
    assert.deepEqual(read.fields, JSON.parse(runCli(['--json', '--seed', '9', '--standard-misc', '--title=Lair', 'H=2'])));
  });

  test('keeps the party pressFile was given, which hoard-cli --from reads and leaves alone', () => {
    const press = hoard.roll({ seed: '9', quantities: { H: 2 } });
    const party = { shares: 'Aldo,Torchbearer=0.5,Ogre=10', makeChange: true, sellValuables: false };
    const document = hoard.pressFile(press, party);
    assert.equal(JSON.stringify(JSON.parse(document), null, 2) + '\n', document);
    assert.deepEqual(JSON.parse(document).shares, {
      party: [{ name: 'Aldo', portion: 1 }, { name: 'Torchbearer', portion: 0.5 }, { name: 'Ogre', portion: 10 }],
      makeChange: true,
      sellValuables: false,
    });
    assert.deepEqual(hoard.readPressFile(document), { ...press, party });
    // Without a party the file is hoard-cli's, byte for byte.
    assert.equal(hoard.pressFile(press), runCli(['--press', '--seed', '9', 'H=2']));
    const file = path.join(tmpdir(), `hoard-party-${process.pid}.hoard.json`);
    try {
      writeFileSync(file, document);
      assert.equal(runCli(['--from', file]), runCli(['--seed', '9', 'H=2']));
    } finally {
      rmSync(file, { force: true });
    }
    const malformed = JSON.parse(document);
    malformed.shares.party[1].portion = 0.3;
    assert.throws(() => hoard.readPressFile(JSON.stringify(malformed, null, 2)), (error) => error instanceof SyntaxError
      && error.message === "the press file's portion of share 2 is 0.3, not one of 0.5, 1, 1.5 ... 10");
    delete malformed.shares.makeChange;
    assert.throws(() => hoard.readPressFile(JSON.stringify(malformed)), /no "makeChange" in its shares/);
  });

  const refused = [
    ['{', SyntaxError, /not valid JSON/],
    ['[]', SyntaxError, /not a JSON object/],
    ['{"format": "other"}', SyntaxError, /not a Hoard press file/],
    [3, TypeError, /takes the press file's text/],
  ];
  for (const [document, type, message] of refused) {
    test(`refuses ${JSON.stringify(document)}`, () => {
      assert.throws(() => hoard.readPressFile(document), (error) => error instanceof type && message.test(error.message));
    });
  }
});

describe('shares', () => {
  // Seeded presses and parties, beside hoard-cli's switches for the same split.
  const splits = [
    { options: { quantities: { H: 2, A: 1 }, seed: '7' }, spec: 'Aldo,Brin,Cass,Torchbearer=0.5', split: {} },
    { options: { quantities: { H: 2, A: 1 }, seed: '7' }, spec: '3', split: { makeChange: true } },
    { options: { quantities: { A: 3, G: 40, V: 12 }, seed: '18446744073709551615', standardMisc: true },
      spec: ' Ünder , Keep=10 ,x=1.5', split: { sellValuables: true } },
    { options: { quantities: { U: 30, S: 100 }, seed: '99' }, spec: '100', split: { makeChange: true, sellValuables: true } },
    { options: { quantities: { B: 1 }, seed: '5' }, spec: 'Alone', split: {} },
  ];
  const splitFlags = ({ makeChange, sellValuables }) => [
    ...(makeChange ? ['--make-change'] : []),
    ...(sellValuables ? ['--sell-valuables'] : []),
  ];
  const formats = [
    ['text', []], ['markdown', ['--markdown']], ['foundryJournal', ['--foundry-journal']], ['items', ['--items']],
  ];

  for (const { options, spec, split } of splits) {
    describe(`of seed ${options.seed} among '${spec}' ${JSON.stringify(split)}`, () => {
      const args = [...cliArguments(options), '--shares', spec, ...splitFlags(split)];
      for (const path of paths) {
        test(`are hoard-cli's, written from the press ${path.name}`, () => {
          const press = path.ready(options);
          const items = JSON.parse(runCli(['--items', ...args]));
          assert.deepEqual(hoard.shares(press, spec, split), { shares: items.shares, leftover: items.leftover });
          for (const [format, flags] of formats) {
            const expected = runCli([...flags, ...args]);
            assert.ok(hoard[format](press, { shares: spec, ...split }) === expected, `${format} differs`);
            const bytes = chunked((chunk) => hoard.writeChunks(press, format, chunk, {}, { shares: spec, ...split }));
            assert.ok(bytes.toString('utf8') === expected, `${format} in chunks differs`);
          }
        });
      }
    });
  }

  test('written alone are the split of the items document, and in each form end their lines alike', () => {
    const press = hoard.roll({ quantities: { H: 2 }, seed: '11' });
    const json = hoard.writeSplit(press, 'json', 'Aldo,Brin=0.5');
    assert.deepEqual(JSON.parse(json), hoard.shares(press, 'Aldo,Brin=0.5'));
    const items = hoard.items(press, { shares: 'Aldo,Brin=0.5' });
    assert.ok(items.includes(json.slice(json.indexOf('"shares"'), json.lastIndexOf('}')).trimEnd().split('\n')[0]));
    const csv = hoard.writeSplit(press, 'csv', 'Aldo,Brin=0.5');
    assert.match(csv, /^kind,name,portion,cp,sp,ep,gp,pp,/);
    assert.equal(csv.split('\r\n').length, 4 + 1);
    assert.match(hoard.writeSplit(press, 'text', 'Aldo,Brin=0.5'), /Aldo/);
    assert.match(hoard.writeSplit(press, 'markdown', 'Aldo,Brin=0.5'), /\| Aldo \|/);
  });

  test('parse a spec as hoard-cli --shares takes it, names trimmed', () => {
    assert.deepEqual(hoard.parseShares(' Aldo , Torchbearer = 0.5 ,Cass=10'), [
      { name: 'Aldo', portion: '1' }, { name: 'Torchbearer', portion: '0.5' }, { name: 'Cass', portion: '10' },
    ]);
    assert.deepEqual(hoard.parseShares('2').map(({ name }) => name), ['Share 1', 'Share 2']);
  });

  // Each bad spec is refused with the sentence hoard-cli gives after its --shares 'SPEC': .
  for (const spec of ['', '0', '101', 'Aldo,Aldo', 'Aldo,,Brin', 'A=0', 'A=0.3', 'A=11', 'A=1.0', 'Aldo,12=1', 'A=B=1', 'A\tB']) {
    test(`refuse the shares spec ${JSON.stringify(spec)} as hoard-cli does`, () => {
      const press = hoard.roll({ quantities: { H: 1 }, seed: '3' });
      let stderr = '';
      try {
        execFileSync(cli, ['--seed', '3', 'H=1', '--shares', spec], { stdio: 'pipe', encoding: 'utf8' });
        assert.fail('hoard-cli took the shares spec');
      } catch (error) {
        assert.equal(error.status, 2);
        stderr = error.stderr;
      }
      const sentence = stderr.slice(stderr.indexOf("': ") + 3).trimEnd();
      const refused = (error) => error instanceof RangeError && error.message === sentence;
      assert.throws(() => hoard.shares(press, spec), refused);
      assert.throws(() => hoard.parseShares(spec), refused);
      assert.throws(() => hoard.text(press, { shares: spec }), refused);
      assert.throws(() => hoard.writeSplit(press, 'csv', spec), refused);
    });
  }

  const refused = [
    [(press) => hoard.shares(press, 4), TypeError, /shares must be a spec of shares/],
    [(press) => hoard.shares(press, '2', { change: true }), TypeError, /has no option 'change'/],
    [(press) => hoard.shares(press, '2', { makeChange: 1 }), TypeError, /makeChange must be true or false/],
    [(press) => hoard.writeChunks(press, 'csv', () => {}, {}, { shares: '2' }), RangeError, /writeChunks\(\): only text, markdown, foundryJournal and items write a split/],
    [(press) => hoard.text(press, '2'), TypeError, /takes a split like/],
    [(press) => hoard.writeSplit(press, 'items', '2'), RangeError, /writeSplit\(\) writes text, markdown, csv, json, not 'items'/],
  ];
  for (const [call, type, message] of refused) {
    test(`refuse ${message.source}`, () => {
      const press = hoard.roll({ quantities: { H: 1 }, seed: '3' });
      assert.throws(() => call(press), (error) => error instanceof type && message.test(error.message));
    });
  }
});
