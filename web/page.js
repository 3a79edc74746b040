// The page: the window's form, result fields and commands, with the press rolled and written
// by the module in a Web Worker, and the press kept in the address so that a link rolls it
// again. The treasure types, the result fields, the bounds of a quantity and a seed, the
// version and the licence are the module's, from the worker's first message.

const kPageStep = 100;
// Browsers stop growing an element at some tens of millions of pixels; a longer list scrolls
// through its lines in proportion instead.
const kMaxScrollHeight = 8_000_000;
// The longest piece of a link's value that a message repeats.
const kEchoLength = 40;
// The printed report: 10 pt lines 12 pt apart within half-inch margins, the lines of Letter
// paper (the shorter) and the columns of A4 (the narrower); a wrapped line goes on indented.
const kPrintLinesPerPage = 60;
const kPrintColumns = 86;
const kPrintIndent = 4;
// Above this many pages, Print asks first, as the window does.
const kPagesAskedAbout = 20;

const $ = (id) => document.getElementById(id);
const numberFormat = new Intl.NumberFormat('en-US');
const plural = (count, one, many) => `${numberFormat.format(count)} ${count === 1 ? one : many}`;

// ---- Messages ----------------------------------------------------------------------------

function say(text, { alert = false, busy = false } = {}) {
  $('message').classList.remove('unserved');
  $('message').textContent = text;
  $('status').setAttribute('role', alert ? 'alert' : 'status');
  $('status').classList.toggle('problem', alert);
  $('progress').hidden = !busy;
}

// A value from a link, cut short enough for a message.
function echo(value) {
  return value.length > kEchoLength ? `${value.slice(0, kEchoLength)}…` : value;
}

say('Loading Hoard…');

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
// What the module throws for an argument it refuses, which leaves it as it was.
const kRefusals = ['RangeError', 'TypeError', 'SyntaxError'];

function startWorker() {
  worker = new Worker(new URL('worker.js', import.meta.url), { type: 'module' });
  worker.onmessage = ({ data }) => {
    if (data.type === 'ready') {
      hasFacts = true;
      takeFacts(data.facts);
      return;
    }
    if (data.type === 'listed') {
      takeWholeLists(data);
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
    // After anything but a refused argument, an abort in a roll or a write, the module starts
    // afresh.
    if (!kRefusals.includes(data.name)) restartWorker(error);
  };
  worker.onerror = (event) => {
    event.preventDefault();
    const message = event.message || 'The worker stopped.';
    // Without the module's facts the page has no form to show, so it says why.
    if (!hasFacts) say(`Hoard could not start: ${message}`, { alert: true });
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
const facts = await moduleFacts;
const {
  treasureTypes, maxQuantity, largestSeed, startPrintLimit, fieldNames, listFieldNames, eachHoardFormats,
} = facts;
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
// good text; Page Up and Page Down step by 100; "007" shows as 7 once the box is left. An
// empty quantity is 0, as its placeholder shows; an empty print limit shows the start limit.
for (const input of printLimitInputs) {
  input.max = String(maxQuantity);
  setQuantity(input, startPrintLimit);
}
for (const input of [...quantityInputs, ...printLimitInputs]) {
  const emptyValue = printLimitInputs.includes(input) ? startPrintLimit : null;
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
    input.dispatchEvent(new Event('change'));
  });
  input.addEventListener('change', () => {
    if (input.value !== '') setQuantity(input, quantityOf(input.value));
    else if (emptyValue !== null) setQuantity(input, emptyValue);
  });
}

// ---- The title ---------------------------------------------------------------------------

// The box shows a title's line breaks as a text area holds them, each as "\n"; while it shows
// the title of the press unchanged, that title stands for it, "\r\n" and all.
let shownTitle = '';
const boxText = (title) => title.replace(/\r\n?/g, '\n');

function titleOfBox() {
  const text = $('Title').value;
  return text === boxText(shownTitle) ? shownTitle : text;
}

function fitTitleBox() {
  $('Title').rows = Math.min(5, $('Title').value.split('\n').length);
}

function showTitle(title) {
  shownTitle = title;
  $('Title').value = boxText(title);
  fitTitleBox();
}

$('Title').addEventListener('input', fitTitleBox);
// Enter rolls, as in a one-line box; Shift+Enter breaks the line.
$('Title').addEventListener('keydown', (event) => {
  if (event.key !== 'Enter' || event.shiftKey) return;
  event.preventDefault();
  $('press').requestSubmit();
});

// ---- The form ----------------------------------------------------------------------------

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
    title: titleOfBox(),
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
  showTitle(title);
}

const kStartForm = { quantities: {}, standardSpells: false, standardMisc: false, title: '' };

// The most of each print limit the report lists.
function printLimits() {
  const [gems, jewelry, specials] = printLimitInputs.map(
    (input) => quantityOf(input.value) ?? startPrintLimit,
  );
  return { gems, jewelry, specials };
}

// ---- The press in the address and as a command ---------------------------------------------

// "#seed=123&H=2&A=1&spells=standard&misc=standard&title=Lair": the seed, every quantity that
// is not 0, and the switches and the title where they differ from the start; then the party,
// when it has shares, as "&shares=Aldo%2CBrin%3D0.5&change=1&sell=1".
function fragmentOf(rolled) {
  const parameters = new URLSearchParams({ seed: rolled.seed });
  for (const type of treasureTypes) {
    if (rolled.quantities[type] > 0) parameters.append(type, String(rolled.quantities[type]));
  }
  if (rolled.standardSpells) parameters.append('spells', 'standard');
  if (rolled.standardMisc) parameters.append('misc', 'standard');
  if (rolled.title !== '') parameters.append('title', rolled.title);
  if (linkedParty !== null) {
    parameters.append('shares', linkedParty.shares);
    if (linkedParty.makeChange) parameters.append('change', '1');
    if (linkedParty.sellValuables) parameters.append('sell', '1');
  }
  return `#${parameters}`;
}

class FragmentError extends Error {}

// A decimal seed of the module's range as its canonical text; null for anything else.
function seedOf(text) {
  return /^[0-9]+$/.test(text) && BigInt(text) <= largestSeed ? BigInt(text).toString() : null;
}

// The options of the press a fragment holds; throws FragmentError naming what is wrong.
function readFragment(fragment) {
  const options = { ...kStartForm, quantities: {} };
  const seen = new Set();
  for (const [key, value] of new URLSearchParams(fragment.slice(1))) {
    if (seen.has(key)) throw new FragmentError(`it gives “${echo(key)}” twice`);
    seen.add(key);
    if (key === 'seed') {
      options.seed = seedOf(value);
      if (options.seed === null) {
        throw new FragmentError(`its seed must be a whole number from 0 to ${largestSeed}, not “${echo(value)}”`);
      }
    } else if (treasureTypes.includes(key)) {
      const count = /^[0-9]+$/.test(value) ? Number(value) : NaN;
      if (!(count <= maxQuantity)) {
        throw new FragmentError(`the quantity of ${key} must be a whole number from 0 to ${maxQuantity}, not “${echo(value)}”`);
      }
      options.quantities[key] = count;
    } else if (key === 'spells' && ['standard', 'expanded'].includes(value)) {
      options.standardSpells = value === 'standard';
    } else if (key === 'misc' && ['standard', 'ac4'].includes(value)) {
      options.standardMisc = value === 'standard';
    } else if (key === 'title') {
      options.title = value;
    } else if (key === 'shares') {
      options.party = { ...options.party, shares: value };
    } else if ((key === 'change' || key === 'sell') && value === '1') {
      options.party = { ...options.party, [key === 'change' ? 'makeChange' : 'sellValuables']: true };
    } else {
      throw new FragmentError(`“${echo(`${key}=${value}`)}” is not part of a press`);
    }
  }
  if (options.seed === undefined) throw new FragmentError('it has no seed');
  if (options.party !== undefined && options.party.shares === undefined) {
    throw new FragmentError('it makes change or sells valuables but has no shares');
  }
  return options;
}

// The word as a POSIX shell reads it back unchanged, as the window's status bar quotes it.
function shellQuoted(word) {
  return /^[A-Za-z0-9\-_./=:,+@%]+$/.test(word) ? word : `'${word.replaceAll("'", "'\\''")}'`;
}

// The hoard-cli command that rolls the same press.
function commandOf(rolled) {
  const words = ['hoard-cli', '--seed', rolled.seed];
  if (rolled.standardSpells) words.push('--standard-spells');
  if (rolled.standardMisc) words.push('--standard-misc');
  if (rolled.title !== '') words.push(shellQuoted(`--title=${rolled.title}`));
  for (const type of treasureTypes) {
    if (rolled.quantities[type] > 0) words.push(`${type}=${rolled.quantities[type]}`);
  }
  return words.join(' ');
}

// ---- The lists: only the lines in view are in the page -------------------------------------

// The lines of a list come as the UTF-8 bytes of its text, each decoded as it is drawn or copied.
const listDecoder = new TextDecoder();

// A list of lines of which only those in view are drawn. The keyboard and the mouse move a
// cursor line and select a range of lines, which Ctrl+C copies; Ctrl+A selects every line.
class ListView {
  constructor(element) {
    this.element = element;
    this.spacer = document.createElement('div');
    this.spacer.className = 'spacer';
    this.rows = document.createElement('div');
    this.rows.className = 'rows';
    element.append(this.spacer, this.rows);
    this.set(new Uint8Array(0), new Uint32Array(0));
    element.addEventListener('scroll', () => this.render(), { passive: true });
    new ResizeObserver(() => this.render()).observe(element);
    element.addEventListener('keydown', (event) => this.onKey(event));
    element.addEventListener('mousedown', (event) => this.onPointer(event, event.shiftKey));
    element.addEventListener('mousemove', (event) => {
      if (event.buttons === 1) this.onPointer(event, true);
    });
  }

  // bytes: the list's text in UTF-8; starts: the byte offset where each of its lines starts.
  // Of a list of count lines set with its first lines only (whole false), bytes hold those and
  // starts where they start and where the next would; the lines after them are drawn empty
  // until takeWhole.
  set(bytes, starts, { count = starts.length, whole = true } = {}) {
    this.bytes = bytes;
    this.starts = starts;
    this.lineCount = count;
    this.whole = whole;
    this.reset();
  }

  // The whole text of a list set with its first lines only; the view stays as it is.
  takeWhole(bytes, starts) {
    this.bytes = bytes;
    this.starts = starts;
    this.whole = true;
    this.render();
  }

  // The view of lines just set: no cursor, nothing found, scrolled to the start.
  reset() {
    this.cursor = -1;
    this.anchor = -1;
    this.found = -1;
    this.element.scrollTop = 0;
    this.element.scrollLeft = 0;
    this.render();
  }

  get count() {
    return this.lineCount;
  }

  lineEnd(index) {
    return index + 1 < this.count ? this.starts[index + 1] - 2 : this.bytes.length;
  }

  // The text of the list from the start of line first to the end of line last; empty for
  // lines not yet handed over.
  lines(first, last) {
    if (last + 1 >= this.starts.length && !this.whole) return '';
    return listDecoder.decode(this.bytes.subarray(this.starts[first], this.lineEnd(last)));
  }

  line(index) {
    return this.lines(index, index);
  }

  // The selected lines as the list's text holds them, or null without a selection.
  selection() {
    if (this.cursor < 0) return null;
    const first = Math.min(this.anchor, this.cursor);
    const last = Math.max(this.anchor, this.cursor);
    return { lines: last - first + 1, text: this.lines(first, last) };
  }

  geometry() {
    const rowHeight = (this.rowHeight ??= this.measureRow());
    const fullHeight = this.count * rowHeight;
    const height = Math.min(fullHeight, kMaxScrollHeight);
    const viewport = this.element.clientHeight;
    return { rowHeight, fullHeight, height, viewport };
  }

  // Where in the whole list, in pixels, the view starts.
  position({ fullHeight, height, viewport }) {
    if (fullHeight === height) return this.element.scrollTop;
    const fraction = Math.min(1, this.element.scrollTop / Math.max(1, height - viewport));
    return fraction * Math.max(0, fullHeight - viewport);
  }

  // Scrolls as little as it takes to show the whole of line index.
  reveal(index) {
    const geometry = this.geometry();
    const { rowHeight, fullHeight, height, viewport } = geometry;
    let at = this.position(geometry);
    if (index * rowHeight < at) at = index * rowHeight;
    else if ((index + 1) * rowHeight > at + viewport) at = (index + 1) * rowHeight - viewport;
    this.element.scrollTop =
      fullHeight === height ? at : (at / Math.max(1, fullHeight - viewport)) * (height - viewport);
    this.render();
  }

  // Draws the lines in view. The first is the line at the view's start, and they are placed
  // so that the last line ends at the end of the scrolled height, never past it.
  render() {
    const geometry = this.geometry();
    const { rowHeight, height, viewport } = geometry;
    this.spacer.style.height = `${height}px`;
    const at = this.position(geometry);
    const first = Math.max(0, Math.min(Math.floor(at / rowHeight), this.count - 1));
    const top = this.element.scrollTop - (at - first * rowHeight);
    const shown = Math.max(0, Math.min(
      this.count - first,
      Math.ceil(viewport / rowHeight) + 1,
      Math.floor((height - top) / rowHeight + 1e-6),
    ));
    this.first = first;
    const selection = this.cursor < 0 ? [-1, -1] : [Math.min(this.anchor, this.cursor), Math.max(this.anchor, this.cursor)];
    const rows = [];
    for (let index = first; index < first + shown; ++index) {
      const row = this.drawRow(index);
      if (index >= selection[0] && index <= selection[1]) row.classList.add('selected');
      if (index === this.cursor) row.classList.add('cursor');
      if (index === this.found) row.classList.add('found');
      rows.push(row);
    }
    this.rows.style.transform = `translateY(${top}px)`;
    this.rows.replaceChildren(...rows);
  }

  drawRow(index) {
    const row = document.createElement('div');
    row.textContent = this.line(index);
    return row;
  }

  measureRow() {
    const probe = document.createElement('div');
    probe.textContent = 'M';
    this.rows.append(probe);
    const height = probe.getBoundingClientRect().height || 20;
    probe.remove();
    return height;
  }

  moveCursor(index, extend) {
    if (this.count === 0) return;
    this.cursor = Math.max(0, Math.min(index, this.count - 1));
    if (!extend || this.anchor < 0) this.anchor = this.cursor;
    this.reveal(this.cursor);
  }

  onKey(event) {
    if ((event.ctrlKey || event.metaKey) && event.key === 'a') {
      event.preventDefault();
      if (this.count === 0) return;
      this.anchor = 0;
      this.cursor = this.count - 1;
      this.render();
      return;
    }
    const page = Math.max(1, Math.floor(this.element.clientHeight / this.geometry().rowHeight) - 1);
    const from = Math.max(this.cursor, 0);
    const target = {
      ArrowUp: from - 1,
      ArrowDown: this.cursor < 0 ? 0 : from + 1,
      PageUp: from - page,
      PageDown: from + page,
      Home: 0,
      End: this.count - 1,
    }[event.key];
    if (target === undefined || event.altKey) return;
    event.preventDefault();
    this.moveCursor(target, event.shiftKey);
  }

  onPointer(event, extend) {
    const geometry = this.geometry();
    const box = this.element.getBoundingClientRect();
    const y = event.clientY - box.top - this.element.clientTop;
    if (y < 0 || y >= geometry.viewport) return;
    this.moveCursor(Math.floor((this.position(geometry) + y) / geometry.rowHeight), extend);
  }
}

const listViews = Object.fromEntries(listFieldNames.map((field) => [field, new ListView($(field))]));

// The hoards of the press one by one, a line each: its heading, as the documents of the hoards
// give it, as a link that rolls the hoard alone. The list is one stop of the keyboard: the
// arrows move its cursor, Enter opens the hoard at the cursor.
class HoardList extends ListView {
  constructor(element) {
    super(element);
    this.setHoards(null, new BigUint64Array(0));
    element.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || this.cursor < 0) return;
      event.preventDefault();
      location.hash = this.linkOf(this.cursor);
    });
  }

  // rolled: the press the hoards are of; seeds: the seed of each.
  setHoards(rolled, seeds) {
    this.rolled = rolled;
    this.seeds = seeds;
    // After hoard ends[t] - 1 come the hoards of the next type.
    let end = 0;
    this.ends = treasureTypes.map((type) => (end += rolled?.quantities[type] ?? 0));
    this.reset();
  }

  get count() {
    return this.seeds?.length ?? 0;
  }

  typeOf(index) {
    return treasureTypes[this.ends.findIndex((typeEnd) => index < typeEnd)];
  }

  line(index) {
    return `Hoard ${index + 1} of ${this.count}: type ${this.typeOf(index)}, seed ${this.seeds[index]}`;
  }

  // The page's link that rolls hoard index alone.
  linkOf(index) {
    const { standardSpells, standardMisc, title } = this.rolled;
    const seed = String(this.seeds[index]);
    return fragmentOf({ seed, quantities: { [this.typeOf(index)]: 1 }, standardSpells, standardMisc, title });
  }

  selection() {
    if (this.cursor < 0) return null;
    const first = Math.min(this.anchor, this.cursor);
    const last = Math.max(this.anchor, this.cursor);
    const lines = [];
    for (let index = first; index <= last; ++index) lines.push(this.line(index));
    return { lines: lines.length, text: lines.join('\r\n') };
  }

  drawRow(index) {
    const row = document.createElement('div');
    const link = document.createElement('a');
    link.href = this.linkOf(index);
    link.tabIndex = -1;
    link.textContent = this.line(index);
    row.append(link);
    return row;
  }

  // A press on a link follows it, without moving the cursor or the focus first: the row it
  // would draw again is the link's.
  onPointer(event, extend) {
    if (event.target.closest('a') === null) super.onPointer(event, extend);
    else event.preventDefault();
  }
}

const hoardList = new HoardList($('hoardList'));

// ---- Copying -------------------------------------------------------------------------------

// The text the next copy event puts on the clipboard, for the copy command of a page without
// the clipboard's API (one served over plain http under another name than localhost).
let textToCopy = null;

document.addEventListener('copy', (event) => {
  const list = [...Object.values(listViews), hoardList].find((view) => view.element === document.activeElement);
  if (textToCopy === null && list?.whole === false) {
    event.preventDefault();
    say('The lists are still being handed over: copy again in a moment.', { alert: true });
    return;
  }
  const text = textToCopy ?? list?.selection()?.text;
  if (text === undefined || text === null) return;
  event.clipboardData.setData('text/plain', text);
  event.preventDefault();
  if (textToCopy === null) say(`Copied ${plural(list.selection().lines, 'line', 'lines')}.`);
});

// Puts text on the clipboard; says what was copied, or why nothing was.
async function copy(text, what) {
  try {
    if (navigator.clipboard?.writeText !== undefined) {
      await navigator.clipboard.writeText(text);
    } else {
      textToCopy = text;
      const copied = document.execCommand('copy');
      textToCopy = null;
      if (!copied) throw new Error('the browser lets a page copy only when it is served securely (https, or this computer’s own address)');
    }
    say(`${what} is on the clipboard.`);
  } catch (error) {
    say(`${what} was not copied: ${error.message}.`, { alert: true });
  }
}

// ---- Rolling -----------------------------------------------------------------------------

let press = null;
let rolling = false;
// A link opened while a press was rolling: it is rolled once that press is done.
let linkWaiting = false;
const pressButtons = ['Hardcopy', 'CopyReport', 'CopyLink', 'CopyCommand'];

// The buttons that start a press stay focusable while one rolls (aria-disabled, and their
// handlers wait), so that the focus stays where it was rather than falling to the page.
const startButtons = ['go', 'RollWithSeed', 'OpenPress'];

function setBusy(busy) {
  rolling = busy;
  for (const id of startButtons) {
    $(id).disabled = false;
    $(id).setAttribute('aria-disabled', String(busy));
  }
  for (const id of pressButtons) $(id).disabled = busy || press === null;
  for (const { id, format } of downloads) {
    $(id).disabled = busy || press === null || (separately() && !eachHoardFormats.includes(format));
  }
  for (const { id } of splitDownloads) $(id).disabled = busy || press === null || linkedParty === null;
}

// The roll whose press the page shows, whose lists the worker may hand over whole after it.
let shownRoll = null;

// rolled: the press, its lists as bytes; the worker's message of it: lineStarts, lineCounts,
// following and id.
function showPress(rolled, { lineStarts = {}, lineCounts = {}, following = [], id = null } = {}) {
  shownRoll = id;
  for (const field of singleFieldNames) $(field).textContent = rolled?.fields[field] ?? '0';
  for (const field of listFieldNames) {
    const starts = lineStarts[field] ?? new Uint32Array(0);
    listViews[field].set(rolled?.fields[field] ?? new Uint8Array(0), starts,
      { count: lineCounts[field] ?? starts.length, whole: !following.includes(field) });
  }
  $('command').textContent = rolled === null ? '' : commandOf(rolled);
  forgetFound();
  hoardList.setHoards(null, new BigUint64Array(0));
}

// The lists of the press shown handed over whole ('listed'), unless another press is shown.
function takeWholeLists({ id, lists, lineStarts }) {
  if (id !== shownRoll) return;
  for (const [field, bytes] of Object.entries(lists)) listViews[field].takeWhole(bytes, lineStarts[field]);
}

// The page without a press: what it showed can no longer be written.
function clearPress() {
  press = null;
  showPress(null);
  showSplit(null);
  showReport('');
  setBusy(rolling);
}

// Rolls what request asks the worker for, a roll or a press file; from a link, the press
// takes the link's place in the history, otherwise it is a new entry.
async function roll(request, { busyText, fromLink = false, opened = null }) {
  if (rolling) return;
  say(busyText, { busy: true });
  setBusy(true);
  const started = performance.now();
  // The core rolls a press in one call, so the page shows how long it has been at it (to the
  // eye only: a screen reader would read every tick).
  const ticker = setInterval(() => {
    $('elapsed').textContent = `${((performance.now() - started) / 1000).toFixed(1)} s`;
  }, 250);
  let rolled;
  try {
    rolled = await ask(request);
  } catch (error) {
    clearPress();
    say(`Nothing was rolled: ${error.message}`, { alert: true });
    return;
  } finally {
    clearInterval(ticker);
    $('elapsed').textContent = '';
    setBusy(false);
  }
  if (linkWaiting) {
    linkWaiting = false;
    rollFragment();
    return;
  }
  press = rolled.press;
  // A press file that keeps the party its press was shared among shows that party's split.
  if (rolled.party !== undefined) showPartyOfSpec(rolled.party);
  setBusy(false);
  showPress(press, rolled);
  showForm(press);
  const fragment = fragmentOf(press);
  if (location.hash !== fragment) history[fromLink ? 'replaceState' : 'pushState'](null, '', fragment);
  // After the press's own history entry, which the split's link then only amends.
  await refreshSplit();
  const seconds = ((performance.now() - started) / 1000).toFixed(2);
  const hoards = Object.values(press.quantities).reduce((sum, count) => sum + count, 0);
  const summary = `${plural(hoards, 'hoard', 'hoards')} with seed ${press.seed} in ${seconds} s`;
  if (opened === null) {
    say(`Rolled ${summary}.`);
  } else if (rolled.differing.length === 0) {
    say(`Opened ${opened} and rolled it again from its seed: ${summary}.`);
  } else {
    say(`Opened ${opened} and rolled it again from its seed, but the press stored in the file is not the one its seed rolls now: the treasure tables have changed since it was saved. The page shows the press as this version rolls it. Fields that differ: ${rolled.differing.join(', ')}.`, { alert: true });
  }
  try {
    await refreshReport();
  } catch (error) {
    say(`The report could not be written: ${error.message}`, { alert: true });
  }
  await refreshHoards();
}

function rollOptions(options) {
  const hoards = Object.values(options.quantities).reduce((sum, count) => sum + count, 0);
  return { busyText: `Rolling ${plural(hoards, 'hoard', 'hoards')}…` };
}

function showStart() {
  clearPress();
  showForm(kStartForm);
  say('Set the quantities and press “Roll Treasure”.');
}

// Rolls the press of the address's link; without one, shows the page as it starts.
function rollFragment() {
  if (rolling) {
    linkWaiting = true;
    say('A link was opened: it rolls when this press is done.', { busy: true });
    return;
  }
  if (location.hash === '' || location.hash === '#') {
    showStart();
    return;
  }
  if (press !== null && location.hash === fragmentOf(press)) return;
  let options;
  try {
    options = readFragment(location.hash);
  } catch (error) {
    if (!(error instanceof FragmentError)) throw error;
    clearPress();
    say(`This link cannot be read: ${error.message}. Nothing was rolled.`, { alert: true });
    return;
  }
  const { party, ...pressOptions } = options;
  if (party !== undefined) {
    showPartyOfSpec({ makeChange: false, sellValuables: false, ...party });
  }
  showForm(pressOptions);
  roll({ type: 'roll', options: pressOptions }, { ...rollOptions(pressOptions), fromLink: true });
}

// ---- Documents -----------------------------------------------------------------------------

async function writeReport() {
  const { text } = await ask({ type: 'report', limits: printLimits() });
  return text;
}

// The documents a press is downloaded as, one a row.
const downloads = [
  { id: 'DownloadPress', label: 'Press file', format: 'pressFile', suffix: '.hoard.json', type: 'application/json' },
  { id: 'DownloadText', label: 'Text', format: 'text', suffix: '.txt', type: 'text/plain' },
  { id: 'DownloadJson', label: 'JSON', format: 'json', suffix: '.json', type: 'application/json' },
  { id: 'DownloadItems', label: 'Items JSON', format: 'items', suffix: '.items.json', type: 'application/json' },
  { id: 'DownloadCsv', label: 'CSV', format: 'csv', suffix: '.csv', type: 'text/csv' },
  { id: 'DownloadMarkdown', label: 'Markdown', format: 'markdown', suffix: '.md', type: 'text/markdown' },
  { id: 'DownloadFoundry', label: 'Foundry journal', format: 'foundryJournal', suffix: '.foundry.json', type: 'application/json' },
  { id: 'DownloadActor', label: 'Foundry actor', format: 'foundryActor', suffix: '.actor.json', type: 'application/json' },
];

// Whether the downloads write the hoards one by one and the hoards are listed.
const separately = () => $('EachHoard').checked;

for (const { id, label, format, suffix, type } of downloads) {
  const button = document.createElement('button');
  Object.assign(button, { id, type: 'button', textContent: label, disabled: true });
  button.setAttribute('aria-label', `Download as ${label}`);
  $('downloads').append(button);
  button.addEventListener('click', () => {
    const each = separately();
    const name = `hoard-${press.seed}${each ? '-hoards' : ''}${suffix}`;
    // The press file keeps the party the press is split among, as the window's does.
    const kept = format === 'pressFile' ? { keptParty: linkedParty } : {};
    save(name, type, { type: 'download', format, separately: each, ...kept });
  });
}

// Saves the Blob the worker writes for request as a file of this name and media type.
async function save(name, type, request) {
  say(`Writing ${name}…`, { busy: true });
  try {
    const { blob } = await ask(request);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([blob], { type: `${type};charset=utf-8` }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
    say(`Saved ${name}.`);
  } catch (error) {
    say(`Nothing was saved: ${error.message}`, { alert: true });
  }
}

// ---- The party -----------------------------------------------------------------------------

// The party is kept in the browser under this key as {shares: [{name, portion}], makeChange,
// sellValuables}, so that the next visit splits among it again.
const kPartyKey = 'hoard.party';
// The portions a share may have, 0.5 to 10 in halves, as hoard-cli --shares writes them.
const kPortions = Array.from({ length: 20 }, (_, halves) => String((halves + 1) / 2));
const shareRows = [];
// The party the link and the split downloads carry, {shares: spec, makeChange, sellValuables}:
// the party of the panel when it has shares and the module took them, else null.
let linkedParty = null;
// Only the answer to the latest question about the party is shown.
let partyAsked = 0;
// A spec from a link waits here until the module has read it into the panel's shares.
let pendingSpec = null;

const splitDownloads = [
  { id: 'SplitText', label: 'Text', format: 'text', suffix: '.txt', type: 'text/plain' },
  { id: 'SplitMarkdown', label: 'Markdown', format: 'markdown', suffix: '.md', type: 'text/markdown' },
  { id: 'SplitCsv', label: 'CSV', format: 'csv', suffix: '.csv', type: 'text/csv' },
];

for (const { id, label, format, suffix, type } of splitDownloads) {
  const button = document.createElement('button');
  Object.assign(button, { id, type: 'button', textContent: label, disabled: true });
  button.setAttribute('aria-label', `Download the split as ${label}`);
  $('split-downloads').append(button);
  button.addEventListener('click', () => {
    save(`hoard-${press.seed}-split${suffix}`, type, { type: 'download', format, party: linkedParty });
  });
}

// The shares spec of the panel's shares, as hoard-cli --shares takes it: "Aldo,Torchbearer=0.5".
function specOf(shares) {
  return shares.map(({ name, portion }) => (portion === '1' ? name : `${name}=${portion}`)).join(',');
}

function panelShares() {
  return shareRows.map(({ name, portion }) => ({ name: name.value, portion: portion.value }));
}

function renumberShares() {
  shareRows.forEach(({ name, portion, remove }, index) => {
    name.setAttribute('aria-label', `Name of share ${index + 1}`);
    portion.setAttribute('aria-label', `Portion of share ${index + 1}`);
    remove.setAttribute('aria-label', `Remove share ${index + 1}`);
  });
  $('AddShare').disabled = shareRows.length >= facts.mostShares;
}

function addShareRow({ name, portion }) {
  const row = document.createElement('div');
  row.className = 'share';
  const nameInput = Object.assign(document.createElement('input'), {
    type: 'text', value: name, autocomplete: 'off', spellcheck: false,
  });
  nameInput.setAttribute('aria-describedby', 'party-problem');
  const portionSelect = document.createElement('select');
  portionSelect.append(...kPortions.map((value) => new Option(value, value)));
  portionSelect.value = kPortions.includes(portion) ? portion : '1';
  const remove = Object.assign(document.createElement('button'), { type: 'button', textContent: 'Remove' });
  row.append(nameInput, portionSelect, remove);
  $('share-list').append(row);
  const entry = { row, name: nameInput, portion: portionSelect, remove };
  shareRows.push(entry);
  // Enter in a name would roll the press; the party is taken as it is typed.
  nameInput.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') event.preventDefault();
  });
  nameInput.addEventListener('input', refreshSplit);
  portionSelect.addEventListener('change', refreshSplit);
  remove.addEventListener('click', () => {
    const at = shareRows.indexOf(entry);
    shareRows.splice(at, 1);
    row.remove();
    renumberShares();
    const next = shareRows[at] ?? shareRows[at - 1];
    if (next === undefined) $('AddShare').focus();
    else next.name.focus();
    refreshSplit();
  });
  renumberShares();
  return entry;
}

function showParty({ shares, makeChange, sellValuables }) {
  shareRows.splice(0).forEach(({ row }) => row.remove());
  shares.forEach(addShareRow);
  renumberShares();
  $('MakeChange').checked = makeChange;
  $('SellValuables').checked = sellValuables;
}

// Shows the party of a shares spec from a link: its shares as the module reads them, or, when it
// refuses them, its parts as they stand with the module's sentence at the field.
function showPartyOfSpec({ shares: spec, makeChange, sellValuables }) {
  const parts = spec.split(',').map((part) => {
    const [name, portion = '1'] = part.split('=');
    return { name: name.trim(), portion: portion.trim() };
  });
  showParty({ shares: /^[0-9]+$/.test(spec.trim()) ? [] : parts, makeChange, sellValuables });
  pendingSpec = spec;
}

function rememberParty() {
  const kept = { shares: panelShares(), makeChange: $('MakeChange').checked, sellValuables: $('SellValuables').checked };
  try {
    localStorage.setItem(kPartyKey, JSON.stringify(kept));
  } catch {
    // A browser that keeps nothing for the page (private windows, storage turned off) still
    // splits: the party then lasts until the page is closed.
  }
}

function rememberedParty() {
  try {
    const kept = JSON.parse(localStorage.getItem(kPartyKey) ?? 'null');
    if (kept === null || !Array.isArray(kept.shares)) return null;
    return {
      shares: kept.shares.filter((share) => typeof share?.name === 'string' && typeof share?.portion === 'string'),
      makeChange: kept.makeChange === true,
      sellValuables: kept.sellValuables === true,
    };
  } catch {
    return null;
  }
}

function showPartyProblem(text) {
  $('party-problem').textContent = text;
  const named = new Set([...text.matchAll(/share ([0-9]+)/g)].map((match) => Number(match[1]) - 1));
  shareRows.forEach(({ name }, index) => {
    if (named.has(index)) name.setAttribute('aria-invalid', 'true');
    else name.removeAttribute('aria-invalid');
  });
}

// The link of the press shown carries the party as it now stands.
function linkParty(party) {
  linkedParty = party;
  setBusy(rolling);
  if (press !== null && location.hash !== fragmentOf(press)) history.replaceState(null, '', fragmentOf(press));
}

// Asks the module for the party of the panel and shows the split of the press among it, or
// what is wrong with the party at its field.
async function refreshSplit() {
  const asked = ++partyAsked;
  const switches = { makeChange: $('MakeChange').checked, sellValuables: $('SellValuables').checked };
  const linked = pendingSpec;
  pendingSpec = null;
  const spec = linked ?? specOf(panelShares());
  if (spec === '') {
    rememberParty();
    showPartyProblem('');
    showSplit(null);
    linkParty(null);
    return;
  }
  const commaOrEquals = panelShares().findIndex(({ name }) => /[,=]/.test(name));
  let answer;
  try {
    if (commaOrEquals >= 0) throw new RangeError(`share ${commaOrEquals + 1}'s name may hold no “,” or “=”`);
    answer = await ask({ type: 'split', party: { shares: spec, ...switches } });
  } catch (error) {
    if (asked !== partyAsked) return;
    rememberParty();
    showPartyProblem(`This party cannot be split: ${error.message}.`);
    showSplit(null);
    linkParty(null);
    return;
  }
  if (asked !== partyAsked) return;
  if (linked !== null) showParty({ shares: answer.shares, ...switches });
  rememberParty();
  showPartyProblem('');
  showSplit(answer.split);
  linkParty({ shares: specOf(answer.shares), ...switches });
}

function cell(row, text, header = false) {
  const element = document.createElement(header ? 'th' : 'td');
  element.textContent = text;
  if (header) element.scope = header;
  row.append(element);
}

const kSplitColumns = ['Share', 'Portion', 'cp', 'sp', 'ep', 'gp', 'pp', 'Valuables', 'Valuables (gp)',
  'Value (gp)', 'Experience', 'Weight (cn)'];
const kCoinKeys = ['cp', 'sp', 'ep', 'gp', 'pp'];
// The most magic items the panel lists; the Magic Items list holds every one.
const kMagicItemsListed = 1000;

// The split of the press as a table, a share a row and the leftover below, then the magic
// items, which go to no share; null hides it.
function showSplit(split) {
  $('split').hidden = split === null;
  if (split === null) {
    $('split').replaceChildren();
    return;
  }
  const table = document.createElement('table');
  const caption = document.createElement('caption');
  caption.textContent = `The hoard split among ${plural(split.shares.length, 'share', 'shares')}`;
  const head = table.createTHead().insertRow();
  for (const column of kSplitColumns) cell(head, column, 'col');
  const body = table.createTBody();
  for (const share of split.shares) {
    const row = body.insertRow();
    cell(row, share.name, 'row');
    cell(row, String(share.portion));
    for (const kind of kCoinKeys) cell(row, numberFormat.format(share.coins[kind]));
    cell(row, numberFormat.format(share.valuablesCount));
    cell(row, numberFormat.format(share.valuablesValue));
    cell(row, numberFormat.format(share.valueGp));
    cell(row, numberFormat.format(share.experience));
    cell(row, numberFormat.format(share.weightCn));
  }
  const leftover = table.createTFoot().insertRow();
  cell(leftover, 'Leftover', 'row');
  cell(leftover, '');
  for (const kind of kCoinKeys) cell(leftover, numberFormat.format(split.leftover.coins[kind]));
  for (let column = 0; column < 3; ++column) cell(leftover, '');
  cell(leftover, numberFormat.format(split.leftover.experience));
  cell(leftover, '');
  table.prepend(caption);
  const notes = document.createElement('p');
  notes.textContent = 'Leftover: the coins no share gets, and the experience lost to rounding. Magic items are not weighed.';
  const magic = listViews.magicItem;
  const magicHeading = document.createElement('p');
  magicHeading.textContent = magic.count === 0
    ? 'There are no magic items.'
    : `${plural(magic.count, 'magic item goes', 'magic items go')} to no share, for the party to choose${magic.count > kMagicItemsListed ? `; the first ${numberFormat.format(kMagicItemsListed)} are listed here, every one under Magic Items` : ''}:`;
  const list = document.createElement('ul');
  const listed = Math.min(magic.count, kMagicItemsListed);
  list.append(...Array.from({ length: listed }, (_, index) => Object.assign(document.createElement('li'), { textContent: magic.line(index) })));
  $('split').replaceChildren(table, notes, magicHeading, ...(magic.count === 0 ? [] : [list]));
}

$('AddShare').addEventListener('click', () => {
  const names = new Set(panelShares().map(({ name }) => name.trim()));
  let number = shareRows.length + 1;
  while (names.has(`Share ${number}`)) ++number;
  addShareRow({ name: `Share ${number}`, portion: '1' }).name.focus();
  refreshSplit();
});
$('MakeChange').addEventListener('change', refreshSplit);
$('SellValuables').addEventListener('change', refreshSplit);
showParty(rememberedParty() ?? { shares: [], makeChange: false, sellValuables: false });
refreshSplit();

// Lists the hoards of the press when the box asks for them.
async function refreshHoards() {
  $('hoards').hidden = !separately();
  if (!separately() || press === null) {
    hoardList.setHoards(null, new BigUint64Array(0));
    return;
  }
  const shown = press;
  try {
    const { seeds } = await ask({ type: 'hoards' });
    if (press === shown) hoardList.setHoards(shown, seeds);
  } catch (error) {
    say(`The hoards could not be listed: ${error.message}`, { alert: true });
  }
}

$('EachHoard').addEventListener('change', async () => {
  setBusy(rolling);
  await refreshHoards();
  if (separately() && press !== null) {
    say(`Listed ${plural(hoardList.count, 'hoard', 'hoards')}, each with the link that rolls it alone; the downloads write them one by one.`);
  }
});

$('CopyReport').addEventListener('click', async () => {
  try {
    await copy(await writeReport(), 'The report');
  } catch (error) {
    say(`The report was not copied: ${error.message}`, { alert: true });
  }
});
$('CopyLink').addEventListener('click', () => copy(location.href, 'The link'));
$('CopyCommand').addEventListener('click', () => copy(commandOf(press), 'The command'));

// The report as the print style sheet prints it, a line each, so that the browser's own Print
// prints it too.
function showReport(text) {
  const lines = text === '' ? [] : text.replace(/\n$/, '').split('\n');
  $('report').replaceChildren(...lines.map((line) => {
    const row = document.createElement('div');
    row.textContent = `${line}\n`;
    return row;
  }));
  return lines;
}

async function refreshReport() {
  return showReport(press === null ? '' : await writeReport());
}

// The pages the report's lines take on paper, each wrapped line going on indented.
function pagesOf(lines) {
  let printed = 0;
  for (const { length } of lines) {
    printed += length <= kPrintColumns
      ? 1
      : 1 + Math.ceil((length - kPrintColumns) / (kPrintColumns - kPrintIndent));
  }
  return Math.max(1, Math.ceil(printed / kPrintLinesPerPage));
}

$('Hardcopy').addEventListener('click', async () => {
  let pages;
  try {
    pages = pagesOf(await refreshReport());
  } catch (error) {
    say(`Nothing was printed: ${error.message}`, { alert: true });
    return;
  }
  const count = `about ${plural(pages, 'page', 'pages')}`;
  if (pages > kPagesAskedAbout && !window.confirm(`The report takes ${count}. Print it?`)) {
    say(`Nothing was printed: the report takes ${count}.`);
    return;
  }
  say(`Printing the report: ${count}.`);
  window.print();
});

for (const input of printLimitInputs) {
  input.addEventListener('change', () => refreshReport().catch(() => {}));
}

// ---- Press files ---------------------------------------------------------------------------

async function openPressFile(file) {
  let document;
  try {
    document = await file.text();
  } catch (error) {
    say(`${file.name} could not be read: ${error.message}`, { alert: true });
    return;
  }
  await roll({ type: 'open', document }, { busyText: `Opening ${file.name}…`, opened: file.name });
}

$('OpenPress').addEventListener('click', () => {
  if (!rolling) $('PressFile').click();
});
$('PressFile').addEventListener('change', () => {
  const [file] = $('PressFile').files;
  $('PressFile').value = '';
  if (file !== undefined) openPressFile(file);
});

// A press file dropped anywhere on the page opens.
document.addEventListener('dragover', (event) => {
  if (!event.dataTransfer.types.includes('Files')) return;
  event.preventDefault();
  document.body.classList.add('dropping');
});
document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
document.addEventListener('drop', (event) => {
  document.body.classList.remove('dropping');
  const [file] = event.dataTransfer.files;
  if (file === undefined) return;
  event.preventDefault();
  if (rolling) say(`${file.name} was not opened: a press is rolling.`, { alert: true });
  else openPressFile(file);
});

// ---- Finding in the lists ------------------------------------------------------------------

// Every line of every list that holds the text sought, in the lists' order, and the one shown.
const finding = { query: '', lines: null, total: 0, at: -1 };

function forgetFound() {
  Object.assign(finding, { query: '', lines: null, total: 0, at: -1 });
  for (const view of Object.values(listViews)) view.found = -1;
  $('find-count').textContent = '';
}

// The list and line of match number index.
function matchAt(index) {
  let rest = index;
  for (const field of listFieldNames) {
    if (rest < finding.lines[field].length) return { field, line: finding.lines[field][rest] };
    rest -= finding.lines[field].length;
  }
  return null;
}

function showMatch(index) {
  for (const view of Object.values(listViews)) {
    view.found = -1;
    view.render();
  }
  finding.at = (index + finding.total) % finding.total;
  const { field, line } = matchAt(finding.at);
  listViews[field].found = line;
  listViews[field].reveal(line);
  $('find-count').textContent = `${numberFormat.format(finding.at + 1)} of ${plural(finding.total, 'match', 'matches')}`;
}

async function find(step) {
  const query = $('FindText').value;
  if (query === '' || press === null) {
    forgetFound();
    if (query !== '') $('find-count').textContent = 'No press to search yet';
    return;
  }
  if (query !== finding.query) {
    const { lines } = await ask({ type: 'find', query });
    const total = Object.values(lines).reduce((sum, found) => sum + found.length, 0);
    Object.assign(finding, { query, lines, total, at: step > 0 ? -1 : 0 });
  }
  if (finding.total === 0) {
    for (const view of Object.values(listViews)) view.found = -1;
    $('find-count').textContent = 'No matches';
    return;
  }
  showMatch(finding.at + step);
}

function openFindBar() {
  $('find-bar').hidden = false;
  $('FindText').focus();
  $('FindText').select();
}

function closeFindBar() {
  $('find-bar').hidden = true;
  forgetFound();
  for (const view of Object.values(listViews)) view.render();
}

$('FindText').addEventListener('input', () => find(1));
$('FindText').addEventListener('keydown', (event) => {
  if (event.key === 'Enter') {
    event.preventDefault();
    find(event.shiftKey ? -1 : 1);
  } else if (event.key === 'Escape') {
    event.preventDefault();
    closeFindBar();
  }
});
$('FindNext').addEventListener('click', () => find(1));
$('FindPrevious').addEventListener('click', () => find(-1));
$('FindClose').addEventListener('click', closeFindBar);

document.addEventListener('keydown', (event) => {
  if ((event.ctrlKey || event.metaKey) && !event.shiftKey && event.key === 'f') {
    event.preventDefault();
    openFindBar();
  } else if (event.key === 'F3') {
    event.preventDefault();
    if ($('find-bar').hidden) openFindBar();
    else find(event.shiftKey ? -1 : 1);
  }
});

// ---- Roll with seed and About --------------------------------------------------------------

$('largest-seed').textContent = String(largestSeed);

$('RollWithSeed').addEventListener('click', () => {
  if (rolling) return;
  $('seed-problem').textContent = '';
  $('Seed').removeAttribute('aria-invalid');
  $('seed-dialog').showModal();
});
$('SeedCancel').addEventListener('click', () => $('seed-dialog').close());
$('Seed').setAttribute('aria-describedby', 'seed-problem');
$('seed-form').addEventListener('submit', (event) => {
  event.preventDefault();
  const seed = seedOf($('Seed').value.trim());
  if (seed === null) {
    $('Seed').setAttribute('aria-invalid', 'true');
    $('seed-problem').textContent = `A seed is a whole number from 0 to ${largestSeed}.`;
    return;
  }
  $('seed-dialog').close();
  const options = { ...readForm(), seed };
  roll({ type: 'roll', options }, rollOptions(options));
});

$('about-version').textContent = `Hoard ${facts.version}: rolls treasure by treasure type A to V.`;
$('about-license').textContent = `Licence: ${facts.license} (the GNU General Public License, version 3 or later).`;
$('About').addEventListener('click', () => $('about-dialog').showModal());
$('AboutClose').addEventListener('click', () => $('about-dialog').close());

// ---- Offline -------------------------------------------------------------------------------

// The service worker keeps the page's files, so that the page loads and rolls offline. A new
// build waits until the page is reloaded for it, so the page says that there is one.
function offerUpdate(waiting) {
  $('Update').hidden = false;
  if (!rolling) say('A new version of Hoard has been installed: reload the page to use it.');
  $('Update').addEventListener('click', () => {
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
    waiting.postMessage('take over');
  }, { once: true });
}

async function keepOffline() {
  // Browsers have service workers only on a secure page.
  if (!('serviceWorker' in navigator)) return;
  const registration = await navigator.serviceWorker.register('sw.js');
  if (registration.waiting !== null && navigator.serviceWorker.controller !== null) {
    offerUpdate(registration.waiting);
  }
  registration.addEventListener('updatefound', () => {
    const installing = registration.installing;
    installing.addEventListener('statechange', () => {
      if (installing.state === 'installed' && navigator.serviceWorker.controller !== null) {
        offerUpdate(installing);
      }
    });
  });
}

// ---- Wiring --------------------------------------------------------------------------------

$('press').addEventListener('submit', (event) => {
  event.preventDefault();
  const options = readForm();
  roll({ type: 'roll', options }, rollOptions(options));
});

$('Clear').addEventListener('click', () => {
  for (const input of quantityInputs) {
    input.value = '';
    input.dataset.good = '';
  }
});

window.addEventListener('hashchange', rollFragment);

$('About').disabled = false;
setBusy(false);
// The form shows once it is whole, so that nothing moves as it is built.
$('press').hidden = false;
rollFragment();
keepOffline().catch((error) => {
  say(`Hoard will not work offline here: ${error.message}`, { alert: true });
});
