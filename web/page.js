// The page: the window's form and result fields, with the press rolled and written by the
// module in a Web Worker, and the press kept in the address so that a link rolls it again.
// The treasure types, the result fields and the bounds of a quantity and a seed are the
// module's, from the worker's first message.

const kPageStep = 100;
// Browsers stop growing an element at some tens of millions of pixels; a longer list scrolls
// through its lines in proportion instead.
const kMaxScrollHeight = 8_000_000;

const $ = (id) => document.getElementById(id);
const numberFormat = new Intl.NumberFormat('en-US');

// ---- Messages ----------------------------------------------------------------------------

function say(text, { alert = false, busy = false } = {}) {
  $('message').textContent = text;
  $('status').setAttribute('role', alert ? 'alert' : 'status');
  $('status').classList.toggle('problem', alert);
  $('progress').hidden = !busy;
}

// ---- The worker --------------------------------------------------------------------------

let worker = null;
let nextId = 1;
const pending = new Map();
// The first worker's facts of the module; a worker started afresh has the same.
let takeFacts;
let hasFacts = false;
const moduleFacts = new Promise((resolve) => {
  takeFacts = resolve;
});

function startWorker() {
  worker = new Worker(new URL('worker.js', import.meta.url), { type: 'module' });
  worker.onmessage = ({ data }) => {
    if (data.type === 'ready') {
      hasFacts = true;
      takeFacts(data.facts);
      return;
    }
    const request = pending.get(data.id);
    if (data.id === undefined || request === undefined) {
      if (data.type === 'failed') say(data.message, { alert: true });
      return;
    }
    pending.delete(data.id);
    if (data.type !== 'failed') {
      request.resolve(data);
      return;
    }
    const error = Object.assign(new Error(data.message), { name: data.name });
    request.reject(error);
    // Only a bad argument leaves the module as it was; after anything else, an abort in a roll
    // or a write, it starts afresh.
    if (!(data.name === 'RangeError' || data.name === 'TypeError')) restartWorker(error);
  };
  worker.onerror = (event) => {
    event.preventDefault();
    const message = event.message || 'The worker stopped.';
    // Without the module's facts the page has no form to show, so it says why.
    if (!hasFacts) say(`Hoard did not start: ${message}`, { alert: true });
    failAll(new Error(message));
  };
}

function failAll(error) {
  for (const request of pending.values()) request.reject(error);
  pending.clear();
}

// A fresh worker in place of one whose module can no longer be trusted: every request still
// waiting on the old one fails with error, and the press it held can no longer be written.
function restartWorker(error) {
  worker.terminate();
  failAll(error);
  press = null;
  setBusy(rolling);
  startWorker();
}

function ask(message) {
  const id = nextId++;
  return new Promise((resolve, reject) => {
    pending.set(id, { resolve, reject });
    worker.postMessage({ id, ...message });
  });
}

// ---- What the module holds to --------------------------------------------------------------

startWorker();
say('Loading Hoard…');
const { treasureTypes, maxQuantity, largestSeed, fieldNames, listFieldNames } = await moduleFacts;
const singleFieldNames = fieldNames.filter((name) => !listFieldNames.includes(name));
const quantityRule = `A quantity is a whole number from 0 to ${maxQuantity}.`;
// As in the window, a quantity has no more digits than the largest.
const quantityDigits = new RegExp(`^[0-9]{1,${String(maxQuantity).length}}$`);
const printLimitInputs = [0, 1, 2].map((kind) => $(`PrintLimit_${kind}`));

// ---- The quantities ----------------------------------------------------------------------

const quantityInputs = treasureTypes.map((type, index) => {
  const row = document.createElement('div');
  row.className = 'quantity';
  const label = document.createElement('label');
  label.id = `Label3_${index}`;
  label.htmlFor = `NT_${index}`;
  label.textContent = type;
  const input = document.createElement('input');
  input.id = `NT_${index}`;
  input.type = 'number';
  input.min = '0';
  input.max = String(maxQuantity);
  input.step = '1';
  input.inputMode = 'numeric';
  input.placeholder = '0';
  input.setAttribute('aria-label', `Quantity of treasure type ${type}`);
  row.append(label, input);
  $('quantities').append(row);
  return input;
});

// The quantity a box's text stands for: "" is 0, digits up to the largest quantity their
// number; anything else is no quantity.
function quantityOf(text) {
  if (text === '') return 0;
  if (!quantityDigits.test(text)) return null;
  const value = Number(text);
  return value <= maxQuantity ? value : null;
}

function setQuantity(input, value) {
  input.value = String(Math.min(Math.max(value, 0), maxQuantity));
  input.dataset.good = input.value;
}

// As in the window: a typed text that is no quantity is refused and the box keeps its last
// good text; Page Up and Page Down step by 100; "007" shows as 7 once the box is left.
for (const input of printLimitInputs) input.max = String(maxQuantity);
for (const input of [...quantityInputs, ...printLimitInputs]) {
  input.dataset.good = input.value;
  input.addEventListener('input', () => {
    if (input.validity.badInput || quantityOf(input.value) === null) {
      input.value = input.dataset.good;
      say(quantityRule, { alert: true });
    } else {
      input.dataset.good = input.value;
    }
  });
  input.addEventListener('keydown', (event) => {
    const step = { PageUp: kPageStep, PageDown: -kPageStep }[event.key];
    if (step === undefined) return;
    event.preventDefault();
    setQuantity(input, (quantityOf(input.value) ?? 0) + step);
  });
  input.addEventListener('change', () => {
    if (input.value !== '') setQuantity(input, quantityOf(input.value));
  });
}

function readForm() {
  const quantities = {};
  treasureTypes.forEach((type, index) => {
    const count = quantityOf(quantityInputs[index].value);
    if (count > 0) quantities[type] = count;
  });
  return {
    quantities,
    standardSpells: !$('SpellList').checked,
    standardMisc: !$('AC4Book').checked,
    title: $('Title').value,
  };
}

function showForm({ quantities, standardSpells, standardMisc, title }) {
  treasureTypes.forEach((type, index) => {
    const count = quantities[type] ?? 0;
    quantityInputs[index].value = count === 0 ? '' : String(count);
    quantityInputs[index].dataset.good = quantityInputs[index].value;
  });
  $('SpellList').checked = !standardSpells;
  $('AC4Book').checked = !standardMisc;
  $('Title').value = title;
}

// A limit whose box holds no quantity is left out, for the module to start it as a report does.
function printLimits() {
  const [gems, jewelry, specials] = printLimitInputs.map(
    (input) => quantityOf(input.value) ?? undefined,
  );
  return { gems, jewelry, specials };
}

// ---- The press in the address --------------------------------------------------------------

// "#seed=123&H=2&A=1&spells=standard&misc=standard&title=Lair": the seed, every quantity that
// is not 0, and the switches and the title where they differ from the start.
function fragmentOf(press) {
  const parameters = new URLSearchParams({ seed: press.seed });
  for (const type of treasureTypes) {
    if (press.quantities[type] > 0) parameters.append(type, String(press.quantities[type]));
  }
  if (press.standardSpells) parameters.append('spells', 'standard');
  if (press.standardMisc) parameters.append('misc', 'standard');
  if (press.title !== '') parameters.append('title', press.title);
  return `#${parameters}`;
}

class FragmentError extends Error {}

// The options of the press a fragment holds; throws FragmentError naming what is wrong.
function readFragment(fragment) {
  const options = { quantities: {}, standardSpells: false, standardMisc: false, title: '' };
  const seen = new Set();
  for (const [key, value] of new URLSearchParams(fragment.slice(1))) {
    if (seen.has(key)) throw new FragmentError(`it gives “${key}” twice`);
    seen.add(key);
    if (key === 'seed') {
      if (!/^[0-9]+$/.test(value) || BigInt(value) > largestSeed) {
        throw new FragmentError(`its seed must be a whole number from 0 to ${largestSeed}, not “${value}”`);
      }
      options.seed = BigInt(value).toString();
    } else if (treasureTypes.includes(key)) {
      const count = /^[0-9]+$/.test(value) ? Number(value) : NaN;
      if (!(count <= maxQuantity)) {
        throw new FragmentError(`the quantity of ${key} must be a whole number from 0 to ${maxQuantity}, not “${value}”`);
      }
      options.quantities[key] = count;
    } else if (key === 'spells' && ['standard', 'expanded'].includes(value)) {
      options.standardSpells = value === 'standard';
    } else if (key === 'misc' && ['standard', 'ac4'].includes(value)) {
      options.standardMisc = value === 'standard';
    } else if (key === 'title') {
      options.title = value;
    } else {
      throw new FragmentError(`“${key}=${value}” is not part of a press`);
    }
  }
  if (options.seed === undefined) throw new FragmentError('it has no seed');
  return options;
}

// ---- The lists: only the lines in view are in the page -------------------------------------

class ListView {
  constructor(element) {
    this.element = element;
    this.spacer = document.createElement('div');
    this.spacer.className = 'spacer';
    this.rows = document.createElement('div');
    this.rows.className = 'rows';
    element.append(this.spacer, this.rows);
    this.set('', new Uint32Array(0));
    element.addEventListener('scroll', () => this.render(), { passive: true });
    new ResizeObserver(() => this.render()).observe(element);
  }

  set(text, starts) {
    this.text = text;
    this.starts = starts;
    this.element.scrollTop = 0;
    this.element.scrollLeft = 0;
    this.render();
  }

  line(index) {
    const end = index + 1 < this.starts.length ? this.starts[index + 1] - 2 : this.text.length;
    return this.text.slice(this.starts[index], end);
  }

  render() {
    const count = this.starts.length;
    const rowHeight = this.rowHeight ??= this.measureRow();
    const fullHeight = count * rowHeight;
    const height = Math.min(fullHeight, kMaxScrollHeight);
    this.spacer.style.height = `${height}px`;
    const viewport = this.element.clientHeight;
    const shown = Math.min(count, Math.ceil(viewport / rowHeight) + 1);
    const scrollTop = this.element.scrollTop;
    let first;
    let top;
    if (fullHeight === height) {
      first = Math.floor(scrollTop / rowHeight);
      top = first * rowHeight;
    } else {
      const fraction = scrollTop / Math.max(1, height - viewport);
      first = Math.round(fraction * (count - shown));
      top = scrollTop;
    }
    first = Math.max(0, Math.min(first, count - shown));
    const lines = [];
    for (let index = first; index < first + shown; ++index) lines.push(this.line(index));
    this.rows.style.transform = `translateY(${top}px)`;
    this.rows.replaceChildren(...lines.map((text) => {
      const row = document.createElement('div');
      row.textContent = text;
      return row;
    }));
  }

  measureRow() {
    const probe = document.createElement('div');
    probe.textContent = 'M';
    this.rows.append(probe);
    const height = probe.getBoundingClientRect().height || 20;
    probe.remove();
    return height;
  }
}

const listViews = Object.fromEntries(listFieldNames.map((field) => [field, new ListView($(field))]));

// ---- Rolling -----------------------------------------------------------------------------

let press = null;
let rolling = false;

function setBusy(busy) {
  rolling = busy;
  $('go').disabled = busy;
  for (const id of ['Hardcopy', 'CopyReport', 'DownloadText', 'DownloadJson', 'DownloadMarkdown', 'DownloadFoundry']) {
    $(id).disabled = busy || press === null;
  }
}

function showPress(rolled, lineStarts) {
  for (const field of singleFieldNames) $(field).value = rolled.fields[field];
  for (const field of listFieldNames) listViews[field].set(rolled.fields[field], lineStarts[field]);
}

async function roll(options) {
  if (rolling) return;
  const hoards = Object.values(options.quantities).reduce((sum, count) => sum + count, 0);
  const rollingText = `Rolling ${numberFormat.format(hoards)} ${hoards === 1 ? 'hoard' : 'hoards'}…`;
  say(rollingText, { busy: true });
  setBusy(true);
  const started = performance.now();
  // The core rolls a press in one call, so the page shows how long it has been at it (to the
  // eye only: a screen reader would read every tick).
  const ticker = setInterval(() => {
    $('elapsed').textContent = `${((performance.now() - started) / 1000).toFixed(1)} s`;
  }, 250);
  let lineStarts;
  try {
    ({ press, lineStarts } = await ask({ type: 'roll', options }));
  } catch (error) {
    // The worker holds no press now; the one shown can no longer be written.
    press = null;
    say(`Nothing was rolled: ${error.message}`, { alert: true });
    return;
  } finally {
    clearInterval(ticker);
    $('elapsed').textContent = '';
    setBusy(false);
  }
  showPress(press, lineStarts);
  showForm(press);
  const fragment = fragmentOf(press);
  if (location.hash !== fragment) history.pushState(null, '', fragment);
  const seconds = ((performance.now() - started) / 1000).toFixed(2);
  say(`Rolled ${numberFormat.format(hoards)} ${hoards === 1 ? 'hoard' : 'hoards'} with seed ${press.seed} in ${seconds} s.`);
  try {
    await refreshReport();
  } catch (error) {
    say(`The report could not be written: ${error.message}`, { alert: true });
  }
}

function rollFragment() {
  if (location.hash === '' || location.hash === '#') return;
  if (press !== null && location.hash === fragmentOf(press)) return;
  let options;
  try {
    options = readFragment(location.hash);
  } catch (error) {
    if (!(error instanceof FragmentError)) throw error;
    say(`This link cannot be read: ${error.message}. Nothing was rolled.`, { alert: true });
    return;
  }
  showForm(options);
  roll(options);
}

// ---- Documents -----------------------------------------------------------------------------

async function write(format) {
  const { text } = await ask({ type: 'write', format, limits: printLimits() });
  return text;
}

const downloads = {
  DownloadText: { format: 'text', suffix: '.txt', type: 'text/plain' },
  DownloadJson: { format: 'json', suffix: '.json', type: 'application/json' },
  DownloadMarkdown: { format: 'markdown', suffix: '.md', type: 'text/markdown' },
  DownloadFoundry: { format: 'foundryJournal', suffix: '.foundry.json', type: 'application/json' },
};

for (const [id, { format, suffix, type }] of Object.entries(downloads)) {
  $(id).addEventListener('click', async () => {
    try {
      const blob = new Blob([await write(format)], { type: `${type};charset=utf-8` });
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = `hoard-${press.seed}${suffix}`;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
      say(`Saved ${link.download}.`);
    } catch (error) {
      say(`Nothing was saved: ${error.message}`, { alert: true });
    }
  });
}

$('CopyReport').addEventListener('click', async () => {
  try {
    await navigator.clipboard.writeText(await write('report'));
    say('The report is on the clipboard.');
  } catch (error) {
    say(`The report was not copied: ${error.message}`, { alert: true });
  }
});

// The print style sheet prints the report alone, so the browser's own Print prints it too.
async function refreshReport() {
  $('report').textContent = press === null ? '' : await write('report');
}

$('Hardcopy').addEventListener('click', async () => {
  try {
    await refreshReport();
    window.print();
  } catch (error) {
    say(`Nothing was printed: ${error.message}`, { alert: true });
  }
});

for (const input of printLimitInputs) {
  input.addEventListener('change', () => refreshReport().catch(() => {}));
}

// ---- Wiring --------------------------------------------------------------------------------

$('press').addEventListener('submit', (event) => {
  event.preventDefault();
  roll(readForm());
});

$('Clear').addEventListener('click', () => {
  for (const input of quantityInputs) {
    input.value = '';
    input.dataset.good = '';
  }
});

window.addEventListener('hashchange', rollFragment);

setBusy(false);
say('Set the quantities and press “Roll Treasure”.');
rollFragment();
