// The module's API, appended by the build after emscripten's loader (createHoardCore): it
// loads hoard.wasm from beside this file, checks every argument and calls into the core.
// Everything a press holds comes from the core, so its texts are the bytes hoard-cli writes.

const kRollOptions = ['quantities', 'seed', 'standardSpells', 'standardMisc', 'title'];
const kPressKeys = ['seed', 'title', 'quantities', 'standardSpells', 'standardMisc', 'fields'];
const kLimitKeys = ['gems', 'jewelry', 'specials'];
const kSplitKeys = ['makeChange', 'sellValuables'];
const kPartyKeys = ['shares', ...kSplitKeys];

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
/** The most shares a hoard is split among. */
export const mostShares = core.mostShares;
/** The names of the four fields that are lists, a line an entry, in the window's order. */
export const listFieldNames = Object.freeze(
  kFields.filter((field) => field.list).map((field) => field.name),
);

const kTypeRange = `${treasureTypes[0]} to ${treasureTypes.at(-1)}`;
// The last press roll() or rollBytes() rolled: kept in the core as native, with the parts it
// was rolled from but its fields, its fields' texts as texts gives them (textsOf), and the
// fields it was given out with (fieldsReadFrom), held weakly. A press handed to a writer with
// exactly these parts and texts is written from there.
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

// The options of roll() and rollSeparately() as the core takes them.
function readRollOptions(options, what) {
  if (!isPlainObject(options)) {
    throw new TypeError(`${what} takes an object of options, got ${shown(options)}`);
  }
  checkKeys(options, kRollOptions, what);
  return {
    counts: readQuantities(options.quantities ?? {}, 'quantities'),
    seed: options.seed === undefined ? freshSeed() : readSeed(options.seed, 'seed'),
    standardSpells: readSwitch(options.standardSpells ?? false, 'standardSpells'),
    standardMisc: readSwitch(options.standardMisc ?? false, 'standardMisc'),
    title: readTitle(options.title ?? '', 'title'),
  };
}

// The texts of native's fields by their index in fieldNames, each decoded the first time it
// is asked for; all() gives every one, as a press that reads them needs before native goes.
function textsOf(native) {
  const texts = new Array(fieldNames.length);
  const text = (index) => (texts[index] ??= decoder.decode(native.fields()[fieldNames[index]]));
  return { text, all: () => fieldNames.map((_, index) => text(index)) };
}

// Fields that read their texts from texts when they are read, so that a press that is only
// written never holds them as strings; a field set holds what it is set to. unset(fields)
// tells whether every field still reads from texts. No function made here holds the fields,
// so that the last press rolled holds them only weakly.
function fieldsReadFrom(texts) {
  const fields = {};
  const getters = fieldNames.map((_, index) => () => texts.text(index));
  for (const [index, name] of fieldNames.entries()) {
    Object.defineProperty(fields, name, {
      enumerable: true,
      configurable: true,
      get: getters[index],
      set(value) {
        Object.defineProperty(this, name, { value, writable: true, enumerable: true, configurable: true });
      },
    });
  }
  const unset = (object) =>
    fieldNames.every((name, index) => Object.getOwnPropertyDescriptor(object, name)?.get === getters[index]);
  return { fields, unset };
}

// The press the core rolls for these options, kept there as native (a RolledPress), with
// texts (textsOf); its fields are decoded at once, or, if decodedWhenRead, as they are read
// (read: what fieldsReadFrom gives).
function rolledPress({ counts, seed, standardSpells, standardMisc, title }, decodedWhenRead = false) {
  // The core takes the two switches the other way round: expanded_spells, marvelous_magic.
  const native = new core.RolledPress(seed, counts, !standardSpells, !standardMisc, title);
  const texts = textsOf(native);
  const read = decodedWhenRead ? fieldsReadFrom(texts) : null;
  const fields = read?.fields ??
    Object.fromEntries(fieldNames.map((name, index) => [name, texts.text(index)]));
  const press = { seed, title, quantities: quantitiesObject(counts), standardSpells, standardMisc, fields };
  return { press, native, texts, read };
}

/**
 * Rolls one press, as "Roll Treasure" does in the window and hoard-cli does with --seed. Its
 * fields are decoded from the module as they are first read: a press only written never holds
 * its texts as strings.
 * @param {{quantities?: Object<string, number>, seed?: string|bigint, standardSpells?: boolean,
 *          standardMisc?: boolean, title?: string}} [options]
 * @returns {{seed: string, title: string, quantities: Object<string, number>,
 *            standardSpells: boolean, standardMisc: boolean, fields: Object<string, string>}}
 */
export function roll(options = {}) {
  return rollKept(options, 'roll()').press;
}

// The press of roll() and its native, kept as the last press rolled; its fields are decoded
// as they are first read.
function rollKept(options, what) {
  const asked = readRollOptions(options, what);
  // The last press goes first, so that two of the largest presses never share the memory;
  // its fields still unread are decoded before, unless no one holds them any more.
  if (lastRolled?.given.deref() !== undefined) lastRolled.texts.all();
  lastRolled?.native.delete();
  lastRolled = null;
  const { press, native, texts, read } = rolledPress(asked, true);
  const { seed, counts, standardSpells, standardMisc, title } = asked;
  lastRolled = {
    parts: [seed, counts, !standardSpells, !standardMisc, title],
    native,
    texts,
    given: new WeakRef(press.fields),
    unset: read.unset,
  };
  return { press, native };
}

/**
 * Rolls as roll() does, and gives beside the press its fields as their UTF-8 bytes, each a
 * Uint8Array of its own, with where each line of a list starts in them: what a page needs to
 * show any line of the largest press's lists without copying their texts as strings.
 * @param {RollOptions} [options] as roll() takes them
 * @returns {{press: Object, bytes: Object<string, Uint8Array>, lineStarts: Object<string, Uint32Array>}}
 *   lineStarts: for each of listFieldNames, the byte offset of each line; an empty list has none
 */
export function rollBytes(options = {}) {
  const { press, native } = rollKept(options, 'rollBytes()');
  const views = native.fields();
  const bytes = Object.fromEntries(fieldNames.map((name) => [name, views[name].slice()]));
  return { press, bytes, lineStarts: native.lineStarts() };
}

/**
 * Rolls as rollBytes() does, but gives the fields' bytes as views of the module's memory,
 * with how many lines each list has: for a caller that copies the part it needs first (the
 * first lines of the largest press's lists) and the rest afterwards. The views hold the bytes
 * until the module is next called; lineStarts() gives rollBytes()'s lineStarts, and takes
 * memory, which may leave the views empty.
 * @param {RollOptions} [options] as roll() takes them
 * @returns {{press: Object, views: Object<string, Uint8Array>, lineCounts: Object<string, number>,
 *            lineStarts: function(): Object<string, Uint32Array>}}
 */
export function rollViews(options = {}) {
  const { press, native } = rollKept(options, 'rollViews()');
  return { press, views: native.fields(), lineCounts: native.lineCounts(), lineStarts: () => native.lineStarts() };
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
  // The fields of the last press rolled, never set, stand for its texts unread.
  const unread = press.fields === lastRolled?.given.deref() && lastRolled.unset(press.fields);
  const fields = unread ? lastRolled.texts : fieldNames.map((name) => {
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

// Whether parts (readPress) are the last press rolled, fields and all.
function isLastRolled(parts) {
  if (lastRolled === null) return false;
  const fields = parts.at(-1);
  return sameParts(parts.slice(0, -1), lastRolled.parts) &&
    (fields === lastRolled.texts || fields.every((text, index) => text === lastRolled.texts.text(index)));
}

// parts (readPress) with the texts of their fields, as the core takes them.
function withTexts(parts) {
  const fields = parts.at(-1);
  return Array.isArray(fields) ? parts : [...parts.slice(0, -1), fields.all()];
}

// V8's longest string, in UTF-16 code units: a longer document is handed over in pieces alone.
const kLongestString = 2 ** 29 - 24;

// What write(piece) writes, handed to chunk as Uint8Arrays of their own. What chunk throws is
// thrown once the core is done, never through it; after it, chunk is called no more.
function writeToChunks(write, chunk) {
  if (typeof chunk !== 'function') throw new TypeError(`chunk must be a function, got ${shown(chunk)}`);
  let thrown = null;
  write((view) => {
    if (thrown !== null) return;
    try {
      chunk(view.slice());
    } catch (error) {
      thrown = { error };
    }
  });
  if (thrown !== null) throw thrown.error;
}

// How much of bytes is whole characters: all of it, or up to the start of the character its
// last bytes begin, when they are too few for it.
function wholeCharactersLength(bytes) {
  let continuations = 0;
  while (continuations < 3 && continuations < bytes.length &&
         (bytes[bytes.length - 1 - continuations] & 0xc0) === 0x80) {
    ++continuations;
  }
  const leadAt = bytes.length - 1 - continuations;
  if (leadAt < 0) return bytes.length;
  const lead = bytes[leadAt];
  const length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
  return continuations + 1 < length ? leadAt : bytes.length;
}

// What write(piece) writes, as one string; what names the document in the error that a
// document too long for a string throws. Each piece is decoded whole, a character cut at its
// end carried to the next: Node's TextDecoder gives a streamed piece as two bytes a
// character. The string is the pieces joined as a rope, which copies none of them: joining
// them flat would hold the document twice, and a caller that needs it flat has it flattened
// once.
function writeToText(write, what) {
  let text = '';
  let tooLong = false;
  let bytes = 0;
  let cut = new Uint8Array(0);
  const take = (piece) => {
    if (text.length + piece.length > kLongestString) tooLong = true;
    else text += piece;
  };
  write((view) => {
    bytes += view.length;
    if (tooLong) return;
    let whole = view;
    if (cut.length > 0) {
      whole = new Uint8Array(cut.length + view.length);
      whole.set(cut);
      whole.set(view, cut.length);
    }
    const end = wholeCharactersLength(whole);
    take(decoder.decode(whole.subarray(0, end)));
    cut = whole.slice(end);
  });
  take(decoder.decode(cut));
  if (tooLong) {
    throw new RangeError(
      `${what}: the document is ${bytes} bytes, longer than a JavaScript string holds; writeChunks() hands it over in pieces`,
    );
  }
  return text;
}

// The formats, by the names of their writers.
const kFormats = [
  'text', 'json', 'report', 'markdown', 'foundryJournal', 'pressFile', 'items', 'csv', 'foundryActor',
];
/** The formats that write the hoards of a press one by one (rollSeparately). */
export const eachHoardFormats = Object.freeze(
  kFormats.filter((format) => core.writesEachHoard(core.Format[format])),
);

function readFormat(format, formats, what) {
  if (!formats.includes(format)) {
    throw new RangeError(`${what} writes ${formats.join(', ')}, not ${shown(format)}`);
  }
  return core.Format[format];
}

// A spec of shares as hoard-cli's --shares takes it, checked by the core: a RangeError holds
// the one sentence that says what is wrong.
function readSpec(spec, name) {
  if (typeof spec !== 'string') {
    throw new TypeError(`${name} must be a spec of shares like '4' or 'Aldo,Brin=0.5', got ${shown(spec)}`);
  }
  const checked = spec.replace(kLoneSurrogate, '\uFFFD');
  const problem = core.sharesSpecProblem(checked);
  if (problem !== '') throw new RangeError(problem);
  return checked;
}

// The party as the core takes it, {spec, makeChange, sellValuables}, from a spec and the
// options of the split.
function readParty(spec, options, what) {
  if (!isPlainObject(options)) {
    throw new TypeError(`${what} takes an object of options, got ${shown(options)}`);
  }
  checkKeys(options, kSplitKeys, what);
  return {
    spec: readSpec(spec, 'shares'),
    makeChange: readSwitch(options.makeChange ?? false, 'makeChange'),
    sellValuables: readSwitch(options.sellValuables ?? false, 'sellValuables'),
  };
}

// The party of a writer's split option, {shares, makeChange, sellValuables}, or null without one.
function readSplitOption(split, format, what) {
  if (split === undefined) return null;
  if (!isPlainObject(split)) {
    throw new TypeError(`${what} takes a split like {shares: 'Aldo,Brin=0.5'}, got ${shown(split)}`);
  }
  checkKeys(split, kPartyKeys, what);
  // The press file keeps the party rather than writing its split.
  if (!core.writesSplit(format) && format !== core.Format.pressFile) {
    throw new RangeError(`${what}: only text, markdown, foundryJournal and items write a split, and pressFile keeps the party`);
  }
  const { shares: spec, ...options } = split;
  return readParty(spec, options, what);
}

// A function that writes press in format to the piece it is given, with the split of party
// when it is not null.
function pressWriter(format, press, limits = {}, party = null) {
  const parts = readPress(press);
  const printLimits = readLimits(limits);
  if (isLastRolled(parts)) {
    const { native } = lastRolled;
    return (piece) => native.write(format, printLimits, party, piece);
  }
  const handed = withTexts(parts);
  return (piece) => core.writePress(format, ...handed, printLimits, party, piece);
}

function write(format, press, limits = {}, split = undefined) {
  const what = `${format}()`;
  const party = readSplitOption(split, core.Format[format], what);
  return writeToText(pressWriter(core.Format[format], press, limits, party), what);
}

// A function that writes the split of press among party alone, in format, to its piece.
function splitWriter(format, press, party) {
  const parts = readPress(press);
  if (isLastRolled(parts)) {
    const { native } = lastRolled;
    return (piece) => native.writeSplit(format, party, piece);
  }
  const handed = withTexts(parts);
  return (piece) => core.writePressSplit(format, ...handed, party, piece);
}

const kSplitFormats = ['text', 'markdown', 'csv', 'json'];

/**
 * Writes press in format (a writer's name: 'text', 'json', 'report', 'items', ...) as its
 * UTF-8 bytes, handing them to chunk in pieces, in order, each a Uint8Array of its own: for a
 * document too long for a string (the largest press's Foundry actor). split, for text,
 * markdown, foundryJournal and items, as those functions take it.
 */
export function writeChunks(press, format, chunk, limits = {}, split = undefined) {
  const chosen = readFormat(format, kFormats, 'writeChunks()');
  const party = readSplitOption(split, chosen, 'writeChunks()');
  writeToChunks(pressWriter(chosen, press, limits, party), chunk);
}

/**
 * The shares spec as [{name, portion}], portion as written ('0.5', '1', ... '10'); throws a
 * RangeError with the sentence that says what is wrong, as hoard-cli --shares refuses it.
 */
export function parseShares(spec) {
  return core.sharesOfSpec(readSpec(spec, 'spec'));
}

/**
 * The hoard of press split among the shares of spec (as hoard-cli --shares takes it), with the
 * options makeChange and sellValuables: {shares, leftover}, the keys of hoard-cli --items
 * --shares. Throws a RangeError with the sentence that says what is wrong with a bad spec.
 */
export function shares(press, spec, options = {}) {
  return JSON.parse(writeSplit(press, 'json', spec, options));
}

/**
 * The split of shares() alone as a document: 'text', 'markdown', 'csv' (RFC 4180) or 'json'
 * (the object of shares() as its text).
 */
export function writeSplit(press, format, spec, options = {}) {
  if (!kSplitFormats.includes(format)) {
    throw new RangeError(`writeSplit() writes ${kSplitFormats.join(', ')}, not ${shown(format)}`);
  }
  const party = readParty(spec, options, 'writeSplit()');
  return writeToText(splitWriter(core.SplitFormat[format], press, party), 'writeSplit()');
}

/**
 * The press for people, as hoard-cli writes it without an output option; with split
 * ({shares, makeChange, sellValuables}) as hoard-cli --shares adds the shares.
 */
export function text(press, split) {
  return write('text', press, {}, split);
}

/** The result fields as one JSON object, as hoard-cli --json writes it. */
export function json(press) {
  return write('json', press);
}

/** The lines of the printed report, as hoard-cli --report --print-limits G,J,S writes them. */
export function report(press, limits = {}) {
  return write('report', press, limits);
}

/** The press as GitHub-flavoured Markdown, as hoard-cli --markdown writes it; split as text(). */
export function markdown(press, split) {
  return write('markdown', press, {}, split);
}

/** The press as a Foundry VTT journal entry, as hoard-cli --foundry-journal writes it; split as text(). */
export function foundryJournal(press, split) {
  return write('foundryJournal', press, {}, split);
}

/**
 * The Hoard press file, as hoard-cli --press writes it; with party ({shares, makeChange,
 * sellValuables}, as text() takes a split) the file keeps it under "shares", as the window
 * writes a press shared among its party.
 */
export function pressFile(press, party) {
  return write('pressFile', press, {}, party);
}

/** The hoard as data (coins, totals, an object per item), as hoard-cli --items writes it; split as text(). */
export function items(press, split) {
  return write('items', press, {}, split);
}

/** A row per coin kind and per item, as hoard-cli --csv writes it. */
export function csv(press) {
  return write('csv', press);
}

/** A Foundry VTT actor of the Old-School Essentials system, as hoard-cli --foundry-actor writes it. */
export function foundryActor(press) {
  return write('foundryActor', press);
}

/**
 * The hoards of one press, each rolled as a press of its own from a seed of its own, as
 * hoard-cli --separately rolls them; takes roll()'s options. Nothing is rolled until a hoard
 * or a document is asked for.
 */
export function rollSeparately(options = {}) {
  const asked = readRollOptions(options, 'rollSeparately()');
  const { counts, seed, standardSpells, standardMisc, title } = asked;
  const length = counts.reduce((sum, count) => sum + count, 0);
  const seeds = new BigUint64Array(core.hoardSeeds(seed, length).buffer);
  // After hoard ends[t] - 1 come the hoards of the next type.
  const ends = [];
  let end = 0;
  for (const count of counts) ends.push((end += count));
  const hoardOptions = (index) => {
    if (length === 0) throw new RangeError('index: the press has no hoards');
    wholeNumber(index, 'index', length - 1);
    const type = treasureTypes[ends.findIndex((typeEnd) => index < typeEnd)];
    return { quantities: { [type]: 1 }, seed: seeds[index].toString(), standardSpells, standardMisc, title };
  };
  const hoard = (index) => {
    const { press, native } = rolledPress(readRollOptions(hoardOptions(index), 'hoard()'));
    native.delete();
    return press;
  };
  const eachHoardWriter = (format) => {
    const chosen = readFormat(format, eachHoardFormats, 'rollSeparately()');
    return (piece) => core.writeEachHoard(chosen, seed, counts, !standardSpells, !standardMisc, title, piece);
  };
  return Object.freeze({
    seed,
    title,
    quantities: quantitiesObject(counts),
    standardSpells,
    standardMisc,
    length,
    seeds: () => seeds.slice(),
    hoardOptions,
    hoard,
    *[Symbol.iterator]() {
      for (let index = 0; index < length; ++index) yield hoard(index);
    },
    write: (format) => writeToText(eachHoardWriter(format), `rollSeparately().write(${shown(format)})`),
    writeChunks: (format, chunk) => writeToChunks(eachHoardWriter(format), chunk),
  });
}

/**
 * The press a Hoard press file (.hoard.json) holds, as roll() returns one, with party
 * ({shares: a spec, makeChange, sellValuables}, as pressFile() takes it) when the file keeps
 * one. Throws a TypeError when document is not a string and a SyntaxError naming what is wrong
 * when it is no press file (a malformed party included).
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
    ...(read.party === undefined ? {} : {
      party: { shares: read.party.spec, makeChange: read.party.makeChange, sellValuables: read.party.sellValuables },
    }),
  };
}
