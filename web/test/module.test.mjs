// The module against hoard-cli: the same seed and arguments give the same bytes.
// HOARD_WEB: the built web folder (build/wasm/web); HOARD_CLI: a hoard-cli to compare with.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { before, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webFolder = process.env.HOARD_WEB ?? path.join(root, 'build/wasm/web');
const cli = process.env.HOARD_CLI ?? path.join(root, 'build/release/cli/hoard-cli');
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
});

describe('what the module holds to', () => {
  test("is hoard-cli's version and licence", () => {
    assert.equal(runCli(['--version']), `hoard-cli ${hoard.version}\nLicense: ${hoard.license}\n`);
    assert.match(hoard.version, /^[0-9]+\.[0-9]+\.[0-9]+$/);
  });

  test("names the fields as hoard-cli --json's keys, in order", () => {
    assert.deepEqual(hoard.fieldNames, Object.keys(JSON.parse(runCli(['--json', '--seed', '1']))));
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
