// The page's Web Worker: rolls, opens, searches and writes presses with the module, off the
// page's thread.
//
// Messages in:  {id, type: 'roll', options}            roll() with these options
//               {id, type: 'open', document}           rolls the press a press file holds again
//                                                       from its seed
//               {id, type: 'download', format: 'pressFile', keptParty}
//                                                       the press file of the last press,
//                                                       keeping keptParty ({shares,
//                                                       makeChange, sellValuables}) unless null
//               {id, type: 'find', query}              the lines of the last press's lists that
//                                                       hold query, in any case
//               {id, type: 'report', limits}           the report of the last press
//               {id, type: 'download', format, separately}
//                                                       a document of the last press, or of
//                                                       its hoards one by one, as a Blob
//               {id, type: 'hoards'}                   the seeds of the last press's hoards
//               {id, type: 'split', party}             party: {shares, makeChange,
//                                                       sellValuables}, shares a spec; the
//                                                       shares it names, and the split of
//                                                       the last press among them if there is one
//               {id, type: 'download', format, party}  the split alone of the last press
//                                                       among party, as a Blob
// Messages out: {type: 'ready', facts}                  the module has loaded; facts: its
//                                                       version, licence, treasure types,
//                                                       fields and bounds
//               {type: 'failed', name, message}         the module cannot load
//               {id, type: 'rolled', press, lineStarts, lineCounts, following, differing, party}
//                                                       press: its list fields as UTF-8 bytes
//                                                       (transferred); lineStarts: per list
//                                                       field, the byte offset where each of
//                                                       its lines starts (transferred);
//                                                       lineCounts: per list field, its lines;
//                                                       following: the lists of which press
//                                                       and lineStarts hold the first
//                                                       kFirstLines lines only, which 'listed'
//                                                       then hands over whole;
//                                                       differing: after 'open', the fields
//                                                       that differ from the file's; party:
//                                                       after 'open', the party the file
//                                                       keeps, if any
//               {id, type: 'listed', lists, lineStarts} after 'rolled' with following: those
//                                                       lists whole, as UTF-8 bytes, and where
//                                                       their lines start (transferred)
//               {id, type: 'found', lines}              lines: per list field, the numbers of
//                                                       the lines found (transferred)
//               {id, type: 'written', text}
//               {id, type: 'downloaded', blob}
//               {id, type: 'hoards', seeds}             seeds: a BigUint64Array (transferred)
//               {id, type: 'split', shares, split}      shares: [{name, portion}]; split: the
//                                                       shares() of the last press as the page
//                                                       shows it (shownSplit), or null
//               {id, type: 'failed', name, message}

const kLineBreak = '\r\n';
const kCarriageReturn = 13;
const kLineFeed = 10;
// A download gathers its pieces into Blobs of this size, so that the worker holds no more of a
// document of a gigabyte than this at a time as its own memory.
const kBlobPart = 64 << 20;
// Hoards of each type in the press that warms the module up (warmUp).
const kWarmUpQuantity = 50;
// The lines of each list handed to the page first: more than any view of a list shows.
const kFirstLines = 500;

const loading = import('./hoard.mjs');
let lastPress = null;
// Per list field of the last press, once a search has needed it: its text in lower case and
// where its lines start in it.
let lowerCase = {};

// Where each line of a list text starts; a text without lines has none.
function lineStarts(text) {
  if (text === '') return new Uint32Array(0);
  let count = 1;
  for (let at = text.indexOf(kLineBreak); at !== -1; at = text.indexOf(kLineBreak, at + 2)) {
    ++count;
  }
  const starts = new Uint32Array(count);
  for (let line = 1, at = text.indexOf(kLineBreak); at !== -1; at = text.indexOf(kLineBreak, at + 2)) {
    starts[line++] = at + 2;
  }
  return starts;
}

// The line of starts that holds the character at offset.
function lineAt(starts, offset) {
  let low = 0;
  let high = starts.length - 1;
  while (low < high) {
    const middle = (low + high + 1) >> 1;
    if (starts[middle] <= offset) low = middle;
    else high = middle - 1;
  }
  return low;
}

// The numbers of the lines of a list that hold query (already in lower case), each once.
function findLines(field, query) {
  lowerCase[field] ??= {
    text: lastPress.fields[field].toLowerCase(),
    starts: lineStarts(lastPress.fields[field]),
  };
  const { text, starts } = lowerCase[field];
  const found = [];
  for (let at = text.indexOf(query); at !== -1; ) {
    const line = lineAt(starts, at);
    found.push(line);
    const next = line + 1 < starts.length ? starts[line + 1] : text.length;
    at = text.indexOf(query, next);
  }
  return Uint32Array.from(found);
}

// What the last press was rolled with, as roll() and rollSeparately() take it.
function lastOptions() {
  const { seed, quantities, standardSpells, standardMisc, title } = lastPress;
  return { seed, quantities, standardSpells, standardMisc, title };
}

// The document of the last press in format, or of its hoards one by one, as one Blob; a press
// file keeps party when it is not null.
function download(hoard, format, separately, party) {
  const parts = [];
  let pieces = [];
  let gathered = 0;
  const take = (piece) => {
    pieces.push(piece);
    gathered += piece.length;
    if (gathered < kBlobPart) return;
    parts.push(new Blob(pieces));
    pieces = [];
    gathered = 0;
  };
  if (separately) hoard.rollSeparately(lastOptions()).writeChunks(format, take);
  else hoard.writeChunks(lastPress, format, take, {}, party ?? undefined);
  return new Blob([...parts, ...pieces]);
}

// The split as the page shows it: each share's valuables as their count and value alone, so
// that the largest press's split (20 MB of valuables among 100 shares) does not cross to the
// page's thread.
function shownSplit({ shares, leftover }) {
  return {
    shares: shares.map(({ valuables, ...share }) => ({
      ...share,
      valuablesCount: valuables.reduce((sum, { count }) => sum + count, 0),
      valuablesValue: valuables.reduce((sum, { value, count }) => sum + value * count, 0),
    })),
    leftover,
  };
}

// Where each of the first lines of a list's bytes starts, up to the start of line count,
// where there is one.
function firstLineStarts(bytes, count) {
  const starts = count === 0 ? [] : [0];
  for (let at = bytes.indexOf(kLineFeed); at !== -1 && starts.length <= count; at = bytes.indexOf(kLineFeed, at + 1)) {
    if (at > 0 && bytes[at - 1] === kCarriageReturn) starts.push(at + 1);
  }
  return Uint32Array.from(starts);
}

// The page is handed the lists as bytes with where their lines start, moved rather than
// copied: the largest press's lists are a hundred megabytes, and the page draws a few lines.
// It is handed first the lines it draws at once and how many lines there are, then, once it
// shows them, the whole lists: copying a hundred megabytes out of the module's memory and
// finding their lines take longer than drawing.
function postRolled(hoard, id, options, differingFrom, party) {
  lastPress = null;
  lowerCase = {};
  const { press, views, lineCounts, lineStarts } = hoard.rollViews(options);
  lastPress = press;
  const first = {};
  const firstStarts = {};
  for (const field of hoard.listFieldNames) {
    const starts = firstLineStarts(views[field], Math.min(lineCounts[field], kFirstLines));
    firstStarts[field] = starts;
    first[field] = views[field].slice(0, lineCounts[field] > kFirstLines ? starts[kFirstLines] : views[field].length);
  }
  // The lists' texts are left undecoded until a search reads them.
  const fields = Object.fromEntries(
    hoard.fieldNames.map((field) => [field, first[field] ?? press.fields[field]]),
  );
  const shown = { ...press, fields };
  const differing = differingFrom === undefined ? [] : hoard.fieldNames.filter(
    (field) => press.fields[field] !== differingFrom.fields[field],
  );
  const following = hoard.listFieldNames.filter((field) => lineCounts[field] > kFirstLines);
  const firstMoved = [...Object.values(first), ...Object.values(firstStarts)].map((array) => array.buffer);
  postMessage({ id, type: 'rolled', press: shown, lineStarts: firstStarts, lineCounts, following, differing, party }, firstMoved);
  if (following.length === 0) return;
  const lists = Object.fromEntries(following.map((field) => [field, views[field].slice()]));
  const allStarts = lineStarts();
  const starts = Object.fromEntries(following.map((field) => [field, allStarts[field]]));
  const moved = [...Object.values(lists), ...Object.values(starts)].map((array) => array.buffer);
  postMessage({ id, type: 'listed', lists, lineStarts: starts }, moved);
}

async function handle({ id, type, options, document, query, format, limits, separately, party, keptParty }) {
  const hoard = await loading;
  if (type === 'split') {
    const shares = hoard.parseShares(party.shares);
    const { shares: spec, ...switches } = party;
    const split = lastPress === null ? null : shownSplit(hoard.shares(lastPress, spec, switches));
    postMessage({ id, type: 'split', shares, split });
  } else if (type === 'roll') {
    postRolled(hoard, id, options);
  } else if (type === 'open') {
    const { seed, quantities, standardSpells, standardMisc, title, fields, party: kept } = hoard.readPressFile(document);
    postRolled(hoard, id, { seed, quantities, standardSpells, standardMisc, title }, { fields }, kept);
  } else if (lastPress === null) {
    throw new Error('There is no press yet.');
  } else if (type === 'find') {
    const lines = Object.fromEntries(
      hoard.listFieldNames.map((field) => [field, findLines(field, query.toLowerCase())]),
    );
    postMessage({ id, type: 'found', lines }, Object.values(lines).map((array) => array.buffer));
  } else if (type === 'report') {
    postMessage({ id, type: 'written', text: hoard.report(lastPress, limits) });
  } else if (type === 'download' && party !== undefined) {
    const { shares: spec, ...switches } = party;
    postMessage({ id, type: 'downloaded', blob: new Blob([hoard.writeSplit(lastPress, format, spec, switches)]) });
  } else if (type === 'download') {
    postMessage({ id, type: 'downloaded', blob: download(hoard, format, separately, keptParty) });
  } else if (type === 'hoards') {
    const seeds = hoard.rollSeparately(lastOptions()).seeds();
    postMessage({ id, type: 'hoards', seeds }, [seeds.buffer]);
  }
}

// The name and message of what was thrown: a C++ exception leaves the module as a bare number.
function described(error) {
  if (error instanceof Error) return { name: error.name, message: error.message };
  return { name: 'Error', message: String(error) };
}

self.onmessage = async ({ data }) => {
  try {
    await handle(data);
  } catch (error) {
    postMessage({ id: data.id, type: 'failed', ...described(error) });
  }
};

// A small press rolled once as the module has loaded, while the page builds its form, unless
// the page has asked for one already: the engine compiles the module's functions as they are
// first called and optimizes those that run often, so that the first press the page asks for,
// the largest one of a link, runs in optimized code and is not slowed by compiling.
function warmUp(hoard) {
  if (lastPress !== null) return;
  hoard.rollViews({ quantities: Object.fromEntries(hoard.treasureTypes.map((type) => [type, kWarmUpQuantity])), seed: '0' });
}

// The page builds its form from what the module holds to, so that it keeps no copy of it.
loading.then(
  (hoard) => {
    const { version, license, treasureTypes, maxQuantity, largestSeed, startPrintLimit, fieldNames, listFieldNames, eachHoardFormats, mostShares } = hoard;
    const facts = { version, license, treasureTypes, maxQuantity, largestSeed, startPrintLimit, fieldNames, listFieldNames, eachHoardFormats, mostShares };
    postMessage({ type: 'ready', facts });
    setTimeout(() => warmUp(hoard));
  },
  (error) => {
    const { name, message } = described(error);
    postMessage({ type: 'failed', name, message: `Hoard could not start: ${message}. Reload the page; if this stays, the web server lacks Hoard's files.` });
  },
);
