// Hoard's WebAssembly module: rolls treasure by treasure type A to V with the same tables, the
// same seeds and the same bytes as hoard-cli. Loads hoard.wasm from beside hoard.mjs.

/** A treasure type, A to V. */
export type TreasureType =
  | 'A' | 'B' | 'C' | 'D' | 'E' | 'F' | 'G' | 'H' | 'I' | 'J' | 'K'
  | 'L' | 'M' | 'N' | 'O' | 'P' | 'Q' | 'R' | 'S' | 'T' | 'U' | 'V';

/** The name of a result field, as hoard-cli --json names it. */
export type FieldName =
  | 'cpPrint' | 'spPrint' | 'epPrint' | 'gpPrint' | 'ppPrint' | 'TotalCoins' | 'TotalCoinValue'
  | 'gemPrint' | 'gemNo' | 'gemValue' | 'jewelryPrint' | 'jewelryNo' | 'jewelryValue'
  | 'TotalValue' | 'specialPrint' | 'specialNo' | 'specialValue' | 'magicItem';

export interface RollOptions {
  /** How many hoards of each type to roll, 0 to 32767; a type left out rolls none. */
  quantities?: Partial<Record<TreasureType, number>>;
  /** 0 to 18446744073709551615, in decimal; drawn from crypto.getRandomValues when absent. */
  seed?: string | bigint;
  /** Spells from the standard lists (hoard-cli --standard-spells). */
  standardSpells?: boolean;
  /** Miscellaneous items from the standard table (hoard-cli --standard-misc). */
  standardMisc?: boolean;
  /** The hoard's name; a lone UTF-16 surrogate in it becomes U+FFFD. */
  title?: string;
}

/** One press: what it was rolled with and the texts of its result fields. */
export interface Press {
  /** The seed in decimal. */
  seed: string;
  title: string;
  /** Every type, A to V. */
  quantities: Record<TreasureType, number>;
  standardSpells: boolean;
  standardMisc: boolean;
  /** The texts of hoard-cli --json, key for key; lists break lines with "\r\n". */
  fields: Record<FieldName, string>;
}

/** A format, by the name of the function that writes it. */
export type Format =
  | 'text' | 'json' | 'report' | 'markdown' | 'foundryJournal' | 'pressFile'
  | 'items' | 'csv' | 'foundryActor';

/** The formats that write the hoards of a press one by one (hoard-cli --separately). */
export type EachHoardFormat = 'text' | 'json' | 'markdown' | 'foundryJournal' | 'items' | 'csv';

/** The most gems, pieces of jewelry and special treasures the report lists, 0 to 32767 (30). */
export interface PrintLimits {
  gems?: number;
  jewelry?: number;
  specials?: number;
}

/** The party a writer splits the hoard among: hoard-cli --shares SPEC and its switches. */
export interface SplitOptions {
  /** Change each coin left over into the next smaller kind and split again (--make-change). */
  makeChange?: boolean;
  /** Sell the valuables at their value and split the gold with the coins (--sell-valuables). */
  sellValuables?: boolean;
}

/**
 * A spec of shares as hoard-cli --shares takes it: a count ('4': "Share 1" to "Share 4") or
 * names separated by commas, each alone or as NAME=PORTION, portions 0.5 to 10 in halves.
 */
export type SharesSpec = string;

export interface Split extends SplitOptions {
  shares: SharesSpec;
}

/** Coins by kind, whole numbers. */
export interface Coins {
  cp: number; sp: number; ep: number; gp: number; pp: number;
}

/** What one share receives: a "shares" element of hoard-cli --items --shares. */
export interface SharePart {
  name: string;
  /** 0.5 to 10. */
  portion: number;
  coins: Coins;
  /** Equal name and value grouped. */
  valuables: { kind: 'gem' | 'jewelry' | 'special'; name: string; value: number; count: number }[];
  /** Gold pieces, to the copper piece. */
  valueGp: number;
  /** Experience for treasure, points. */
  experience: number;
  /** What it holds weighs, in cn; magic items are not weighed. */
  weightCn: number;
}

/** The split of a hoard: the "shares" and "leftover" of hoard-cli --items --shares. */
export interface HoardSplit {
  shares: SharePart[];
  /** Coins no share gets (only copper with makeChange), and the experience lost to rounding. */
  leftover: { coins: Coins; experience: number };
}

/** The forms of a split alone: for people, Markdown, CSV (RFC 4180) and the JSON of shares(). */
export type SplitFormat = 'text' | 'markdown' | 'csv' | 'json';

/**
 * Rolls a press. Throws a TypeError or RangeError naming the argument (a type outside A to V,
 * a count above 32767, a seed out of range), and then rolls nothing.
 */
export function roll(options?: RollOptions): Press;

/** A press from rollBytes(): roll()'s press with its fields as their UTF-8 bytes. */
export interface PressBytes {
  press: Press;
  /** Each field's text in UTF-8, each in an ArrayBuffer of its own (transferable). */
  bytes: Record<FieldName, Uint8Array>;
  /** For each of listFieldNames, the byte offset where each of its lines starts; none if empty. */
  lineStarts: Partial<Record<FieldName, Uint32Array>>;
}

/**
 * Rolls as roll() does and gives the fields as bytes too, with where each list's lines start:
 * what a page needs to show any line of the largest press's lists (a hundred megabytes)
 * without copying them as strings. The press is the last one rolled, as after roll().
 */
export function rollBytes(options?: RollOptions): PressBytes;

/**
 * Rolls as rollBytes() does, but gives each field's bytes as a view of the module's memory,
 * valid only until the module is next called, with how many lines each list has: for a caller
 * that copies what it needs first. lineStarts() gives rollBytes()'s lineStarts and leaves the
 * views empty.
 */
export function rollViews(options?: RollOptions): {
  press: Press;
  views: Record<FieldName, Uint8Array>;
  lineCounts: Partial<Record<FieldName, number>>;
  lineStarts(): Partial<Record<FieldName, Uint32Array>>;
};

/**
 * The press for people, as hoard-cli writes it without a format option; with split, the shares
 * follow as hoard-cli --shares SPEC writes them (so too markdown, foundryJournal and items).
 * A bad spec throws a RangeError with the sentence that says what is wrong.
 */
export function text(press: Press, split?: Split): string;
/** The result fields as one JSON object: hoard-cli --json. */
export function json(press: Press): string;
/** The printed report's lines: hoard-cli --report --print-limits G,J,S. */
export function report(press: Press, limits?: PrintLimits): string;
/** GitHub-flavoured Markdown: hoard-cli --markdown. */
export function markdown(press: Press, split?: Split): string;
/** A Foundry VTT journal entry for its "Import Data": hoard-cli --foundry-journal. */
export function foundryJournal(press: Press, split?: Split): string;
/**
 * The Hoard press file (.hoard.json): hoard-cli --press; with party, the file keeps it (the
 * key "shares"), as the window's press file of a press shared among its party.
 */
export function pressFile(press: Press, party?: Split): string;
/** The hoard as data, its coins, totals and an object per item: hoard-cli --items. */
export function items(press: Press, split?: Split): string;
/** A row per coin kind and per item, RFC 4180, with a header row: hoard-cli --csv. */
export function csv(press: Press): string;
/**
 * A Foundry VTT actor of the Old-School Essentials system, an Item Piles loot pile holding the
 * hoard: hoard-cli --foundry-actor.
 */
export function foundryActor(press: Press): string;

/**
 * Writes press in format as its UTF-8 bytes, handed to chunk in pieces of about a megabyte,
 * in order, each a Uint8Array of its own; limits apply to 'report' alone. For a document longer
 * than a string holds (the largest press's Foundry actor, 670 MB), which the functions above
 * refuse with a RangeError. What chunk throws is thrown once the writer is done; chunk is not
 * called again after it. split as text() takes it, for the formats that write one.
 */
export function writeChunks(
  press: Press, format: Format, chunk: (bytes: Uint8Array) => void, limits?: PrintLimits,
  split?: Split,
): void;

/**
 * The hoard of press split among the shares of spec: the same values as the "shares" and
 * "leftover" of hoard-cli --items --shares SPEC. Throws a RangeError with the sentence that
 * says what is wrong with a bad spec, as hoard-cli refuses it.
 */
export function shares(press: Press, spec: SharesSpec, options?: SplitOptions): HoardSplit;

/** The split of shares() alone as a document in format; throws as shares() throws. */
export function writeSplit(
  press: Press, format: SplitFormat, spec: SharesSpec, options?: SplitOptions,
): string;

/**
 * The shares of spec, names trimmed, portions as written ('0.5', '1' ... '10'); throws as
 * shares() throws.
 */
export function parseShares(spec: SharesSpec): { name: string; portion: string }[];

/**
 * The hoards of one press, each rolled as a press of its own from a seed of its own, in the
 * press's order (every hoard of type A, then of B, ... V); iterating rolls them one at a time.
 */
export interface Hoards extends Iterable<Press> {
  /** What the press was asked for, as roll() returns it but for its fields. */
  seed: string;
  title: string;
  quantities: Record<TreasureType, number>;
  standardSpells: boolean;
  standardMisc: boolean;
  /** How many hoards: the sum of the quantities. */
  length: number;
  /** A new array of every hoard's seed, in order. */
  seeds(): BigUint64Array;
  /**
   * What roll() takes to roll hoard index (0 to length - 1) alone: quantity 1 of its type, its
   * seed and the press's switches and title. Throws a RangeError for another index.
   */
  hoardOptions(index: number): RollOptions;
  /** Hoard index rolled alone: the press roll(hoardOptions(index)) gives. */
  hoard(index: number): Press;
  /** Every hoard in format, one by one, as hoard-cli --separately writes them. */
  write(format: EachHoardFormat): string;
  /** The same document in pieces, as writeChunks() hands them. */
  writeChunks(format: EachHoardFormat, chunk: (bytes: Uint8Array) => void): void;
}

/**
 * The hoards of the press these options roll, one by one, as hoard-cli --separately rolls them;
 * rolls nothing until a hoard or a document is asked for. Throws as roll() throws.
 */
export function rollSeparately(options?: RollOptions): Hoards;

/** A press read from a press file, with the party the file keeps, if any. */
export interface StoredPress extends Press {
  party?: Required<Split>;
}

/**
 * The press a Hoard press file holds, and the party it keeps. Throws a SyntaxError naming what
 * is wrong when the text is no press file of this version (not JSON, a key missing, a quantity
 * out of range, a malformed party).
 */
export function readPressFile(document: string): StoredPress;

/** Hoard's version, as hoard-cli --version gives it ("0.2.0"). */
export const version: string;
/** Hoard's licence as an SPDX expression: "GPL-3.0-or-later". */
export const license: string;
/** The treasure types, A to V, in order. */
export const treasureTypes: readonly TreasureType[];
/** The most hoards of one type a press rolls, and the largest print limit: 32767. */
export const maxQuantity: number;
/** The largest seed: 18446744073709551615n. */
export const largestSeed: bigint;
/** The print limit a report starts with when a limit is left out: 30. */
export const startPrintLimit: number;
/** The most shares a hoard is split among: 100. */
export const mostShares: number;
/** The result fields' names, in the window's order. */
export const fieldNames: readonly FieldName[];
/** The names of the four fields that are lists, in the window's order. */
export const listFieldNames: readonly FieldName[];
/** The formats that write hoards one by one: text, json, markdown, foundryJournal, items, csv. */
export const eachHoardFormats: readonly EachHoardFormat[];
