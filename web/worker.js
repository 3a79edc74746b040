// The page's Web Worker: rolls and writes presses with the module, off the page's thread.
//
// Messages in:  {id, type: 'roll', options}            roll() with these options
//               {id, type: 'write', format, limits}     a document of the last press
// Messages out: {type: 'ready', facts}                  the module has loaded; facts: its
//                                                       treasure types, fields and bounds
//               {type: 'failed', name, message}         the module cannot load
//               {id, type: 'rolled', press, lineStarts} lineStarts: per list field, where each
//                                                       of its lines starts (transferred)
//               {id, type: 'written', text}
//               {id, type: 'failed', name, message}

const kLineBreak = '\r\n';

const loading = import('./hoard.mjs');
let lastPress = null;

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

const writers = {
  text: (hoard) => hoard.text(lastPress),
  json: (hoard) => hoard.json(lastPress),
  markdown: (hoard) => hoard.markdown(lastPress),
  foundryJournal: (hoard) => hoard.foundryJournal(lastPress),
  report: (hoard, limits) => hoard.report(lastPress, limits),
};

async function handle({ id, type, options, format, limits }) {
  const hoard = await loading;
  if (type === 'roll') {
    lastPress = null;
    const press = hoard.roll(options);
    lastPress = press;
    const starts = Object.fromEntries(
      hoard.listFieldNames.map((field) => [field, lineStarts(press.fields[field])]),
    );
    postMessage({ id, type: 'rolled', press, lineStarts: starts },
      Object.values(starts).map((array) => array.buffer));
  } else if (type === 'write') {
    if (lastPress === null) throw new Error('There is no press to write yet.');
    postMessage({ id, type: 'written', text: writers[format](hoard, limits) });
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

// The page builds its form from what the module holds to, so that it keeps no copy of it.
loading.then(
  ({ treasureTypes, maxQuantity, largestSeed, fieldNames, listFieldNames }) => {
    const facts = { treasureTypes, maxQuantity, largestSeed, fieldNames, listFieldNames };
    postMessage({ type: 'ready', facts });
  },
  (error) => {
    const { name, message } = described(error);
    postMessage({ type: 'failed', name, message: `The module did not load: ${message}` });
  },
);
