// The module's API, appended by the build after emscripten's loader (createHoardCore): it
// loads hoard.wasm from beside this file, checks every argument and calls into the core.
// Everything a press holds comes from the core, so its texts are the bytes hoard-cli writes.

const kRollOptions = ['quantities', 'seed', 'standardSpells', 'standardMisc', 'title'];
const kPressKeys = ['seed', 'title', 'quantities', 'standardSpells', 'standardMisc', 'fields'];
const kLimitKeys = ['gems', 'jewelry', 'specials'];

const inNode = typeof process === 'object' && typeof process.versions?.node === 'string';

// This emscripten's own loader fetches the binary, which Node's fetch cannot do for a file, so
// the binary is read here and handed over, in Node from the file and elsewhere by fetch.
async function loadBinary() {
  const url = new URL('hoard.wasm', import.meta.url);
  if (inNode) {
    const { readFile } = await import('node:fs/promises');
    return readFile(url);
  }
  const response = await fetch(url);
  if (!response.ok) {
    throw new Error(`${url} could not be loaded: ${response.status} ${response.statusText}`);
  }
  return response.arrayBuffer();
}

// A binary that is not WebAssembly (cut short, or a server's error page) is named as such
// rather than left to the loader, whose message speaks to the module's builders.
async function loadCore() {
  const binary = await loadBinary();
  if (!WebAssembly.validate(binary)) {
    throw new Error(`${new URL('hoard.wasm', import.meta.url)} is damaged: it is no WebAssembly module`);
  }
  return createHoardCore({ wasmBinary: binary });
}

const core = await loadCore();
const kFields = core.fieldDescriptions();

// The core's own facts, for a caller to check against and show.
/** Hoard's version, as hoard-cli --version gives it. */
export const version = core.version();
/** Hoard's licence, as an SPDX expression. */
export const license = core.license();
/** The treasure types' letters, A to V, in the order of the quantities. */
export const treasureTypes = Object.freeze([...core.treasureTypes()]);
/** The most hoards of one treasure type a press rolls, and the largest print limit. */
export const maxQuantity = core.maxQuantity;
/** The largest seed; seeds are 64 bits, more than a number holds. */
export const largestSeed = BigInt(core.largestSeed());
/** The result fields' names, in the window's order. */
export const fieldNames = Object.freeze(kFields.map((field) => field.name));
/** The print limit a report starts with, for each of gems, jewelry and specials. */
export const startPrintLimit = core.startPrintLimit;
/** The names of the four fields that are lists, a line an entry, in the window's order. */
export const listFieldNames = Object.freeze(
  kFields.filter((field) => field.list).map((field) => field.name),
);

const kTypeRange = `${treasureTypes[0]} to ${treasureTypes.at(-1)}`;
// The last press roll() rolled, kept in the core with the parts it was rolled from: a press
// handed to a writer with exactly these parts is written from there.
let lastRolled = null;
const decoder = new TextDecoder();
// Node 18 has the Web Crypto API only as node:crypto's webcrypto.
const webCrypto = globalThis.crypto ?? (inNode ? (await import('node:crypto')).webcrypto : null);

function shown(value) {
  if (typeof value === 'string') return `'${value}'`;
  if (typeof value === 'bigint') return `${value}n`;
  if (Array.isArray(value)) return 'an array';
  if (typeof value === 'object' && value !== null) return 'an object';
  return String(value);
}

function isPlainObject(value) {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function checkKeys(object, known, what) {
  for (const key of Object.keys(object)) {
    if (!known.includes(key)) {
      throw new TypeError(`${what} has no option '${key}': its options are ${known.join(', ')}`);
    }
  }
}

function wholeNumber(value, name, highest) {
  const rule = `${name} must be a whole number from 0 to ${highest}, got ${shown(value)}`;
  if (typeof value !== 'number') throw new TypeError(rule);
  if (!Number.isInteger(value) || value < 0 || value > highest) throw new RangeError(rule);
  return value;
}

function readQuantities(quantities, name) {
  if (!isPlainObject(quantities)) {
    throw new TypeError(
      `${name} must be an object from treasure types ${kTypeRange} to counts, ` +
        `like {H: 2, A: 1}, got ${shown(quantities)}`,
    );
  }
  const counts = new Array(treasureTypes.length).fill(0);
  for (const [type, count] of Object.entries(quantities)) {
    const index = type.length === 1 ? treasureTypes.indexOf(type) : -1;
    if (index < 0) {
      throw new RangeError(
        `${name} has an unknown treasure type '${type}': types are ${kTypeRange}`,
      );
    }
    counts[index] = wholeNumber(count, `${name}.${type}`, maxQuantity);
  }
  return counts;
}

function quantitiesObject(counts) {
  return Object.fromEntries(treasureTypes.map((type, index) => [type, counts[index]]));
}

// The seed as its canonical decimal text.
function readSeed(seed, name) {
  const rule = `${name} must be a whole number from 0 to ${largestSeed} in decimal`;
  if (typeof seed === 'bigint') {
    if (seed < 0n || seed > largestSeed) throw new RangeError(`${rule}, got ${shown(seed)}`);
    return seed.toString();
  }
  if (typeof seed !== 'string') throw new TypeError(`${rule} (a string), got ${shown(seed)}`);
  if (!/^[0-9]+$/.test(seed) || BigInt(seed) > largestSeed) {
    throw new RangeError(`${rule}, got ${shown(seed)}`);
  }
  return BigInt(seed).toString();
}

function freshSeed() {
  const words = new BigUint64Array(1);
  webCrypto.getRandomValues(words);
  return words[0].toString();
}

function readSwitch(value, name) {
  if (typeof value !== 'boolean') throw new TypeError(`${name} must be true or false, got ${shown(value)}`);
  return value;
}

// A UTF-16 surrogate without its other half, which UTF-8 cannot hold.
const kLoneSurrogate = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

// The title, each lone surrogate replaced by U+FFFD as the writers replace bytes that are not
// UTF-8: the core would otherwise read the character after it as the surrogate's other half.
function readTitle(value, name) {
  if (typeof value !== 'string') throw new TypeError(`${name} must be a string, got ${shown(value)}`);
  return value.replace(kLoneSurrogate, '\uFFFD');
}

/**
 * Rolls one press, as "Roll Treasure" does in the window and hoard-cli does with --seed.
 * @param {{quantities?: Object<string, number>, seed?: string|bigint, standardSpells?: boolean,
 *          standardMisc?: boolean, title?: string}} [options]
 * @returns {{seed: string, title: string, quantities: Object<string, number>,
 *            standardSpells: boolean, standardMisc: boolean, fields: Object<string, string>}}
 */
export function roll(options = {}) {
  if (!isPlainObject(options)) {
    throw new TypeError(`roll() takes an object of options, got ${shown(options)}`);
  }
  checkKeys(options, kRollOptions, 'roll()');
  const counts = readQuantities(options.quantities ?? {}, 'quantities');
  const seed = options.seed === undefined ? freshSeed() : readSeed(options.seed, 'seed');
  const standardSpells = readSwitch(options.standardSpells ?? false, 'standardSpells');
  const standardMisc = readSwitch(options.standardMisc ?? false, 'standardMisc');
  const title = readTitle(options.title ?? '', 'title');
  // The last press goes first, so that two of the largest presses never share the memory.
  lastRolled?.native.delete();
  lastRolled = null;
  // The core takes the two switches the other way round: expanded_spells, marvelous_magic.
  const native = new core.RolledPress(seed, counts, !standardSpells, !standardMisc, title);
  const bytes = native.fields();
  const fields = Object.fromEntries(fieldNames.map((name) => [name, decoder.decode(bytes[name])]));
  const parts = [seed, counts, !standardSpells, !standardMisc, title, fieldNames.map((name) => fields[name])];
  lastRolled = { parts, native };
  return { seed, title, quantities: quantitiesObject(counts), standardSpells, standardMisc, fields };
}

function readLimits(limits) {
  if (!isPlainObject(limits)) {
    throw new TypeError(
      `limits must be an object like {gems: 30, jewelry: 30, specials: 30}, got ${shown(limits)}`,
    );
  }
  checkKeys(limits, kLimitKeys, 'limits');
  return kLimitKeys.map((kind) =>
    wholeNumber(limits[kind] ?? startPrintLimit, `limits.${kind}`, maxQuantity),
  );
}

// The press's parts in the core's order, checked as roll() checks its options.
function readPress(press) {
  if (!isPlainObject(press)) throw new TypeError(`press must be a press from roll(), got ${shown(press)}`);
  for (const key of kPressKeys) {
    if (!(key in press)) throw new TypeError(`press has no ${key}: it must be a press from roll()`);
  }
  if (!isPlainObject(press.fields)) {
    throw new TypeError(`press.fields must be an object of texts, got ${shown(press.fields)}`);
  }
  const fields = fieldNames.map((name) => {
    const text = press.fields[name];
    if (typeof text !== 'string') {
      throw new TypeError(`press.fields.${name} must be a string, got ${shown(text)}`);
    }
    return text;
  });
  return [
    readSeed(press.seed, 'press.seed'),
    readQuantities(press.quantities, 'press.quantities'),
    !readSwitch(press.standardSpells, 'press.standardSpells'),
    !readSwitch(press.standardMisc, 'press.standardMisc'),
    readTitle(press.title, 'press.title'),
    fields,
  ];
}

function sameParts(parts, other) {
  return parts.every((part, index) =>
    Array.isArray(part)
      ? part.every((element, at) => element === other[index][at])
      : part === other[index],
  );
}

function write(format, press, limits = {}) {
  const parts = readPress(press);
  const printLimits = readLimits(limits);
  const bytes =
    lastRolled !== null && sameParts(parts, lastRolled.parts)
      ? lastRolled.native.write(format, printLimits)
      : core.writePress(format, ...parts, printLimits);
  const document = decoder.decode(bytes);
  core.releaseDocument();
  return document;
}

/** The press for people, as hoard-cli writes it without an output option. */
export function text(press) {
  return write(core.Format.text, press);
}

/** The result fields as one JSON object, as hoard-cli --json writes it. */
export function json(press) {
  return write(core.Format.json, press);
}

/** The lines of the printed report, as hoard-cli --report --print-limits G,J,S writes them. */
export function report(press, limits = {}) {
  return write(core.Format.report, press, limits);
}

/** The press as GitHub-flavoured Markdown, as hoard-cli --markdown writes it. */
export function markdown(press) {
  return write(core.Format.markdown, press);
}

/** The press as a Foundry VTT journal entry, as hoard-cli --foundry-journal writes it. */
export function foundryJournal(press) {
  return write(core.Format.foundryJournal, press);
}

/** The Hoard press file, as hoard-cli --press writes it. */
export function pressFile(press) {
  return write(core.Format.pressFile, press);
}

/**
 * The press a Hoard press file (.hoard.json) holds, as roll() returns one. Throws a TypeError
 * when document is not a string and a SyntaxError naming what is wrong when it is no press file.
 */
export function readPressFile(document) {
  if (typeof document !== 'string') {
    throw new TypeError(`readPressFile() takes the press file's text, got ${shown(document)}`);
  }
  const read = core.readPressFile(document);
  if (read.problem !== undefined) throw new SyntaxError(read.problem);
  return {
    seed: read.seed,
    title: read.title,
    quantities: quantitiesObject(read.quantities),
    standardSpells: !read.expandedSpells,
    standardMisc: !read.marvelousMagic,
    fields: Object.fromEntries(fieldNames.map((name, index) => [name, read.fields[index]])),
  };
}
