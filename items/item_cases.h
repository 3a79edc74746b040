#ifndef HOARD_ITEMS_ITEM_CASES_H_
#define HOARD_ITEMS_ITEM_CASES_H_

#include <span>
#include <string>
#include <vector>

#include "dice/dice.h"
#include "dice/scripted_dice.h"
#include "testing/roll_case.h"

namespace hoard::testing {

// A row of a d100 item table: the rolls low to high give the text.
struct RangeRow {
  int low;
  int high;
  std::string text;
};

// Expects every case's rolls to give the case's text.
void ExpectTexts(ItemGenerator generate, std::span<const TextCase> cases);

// Expects the d100 rolls at both ends of every row, each followed by the rolls in then, to give
// the row's text followed by tail.
void ExpectBothEnds(ItemGenerator generate, std::span<const RangeRow> rows,
                    const std::vector<ScriptedRoll>& then = {}, const std::string& tail = "");

// Expects the generator, given as many entries as texts, to fill them in order with texts on
// exactly the scripted rolls without reseeding the dice, and to draw nothing for no entries.
void ExpectEntries(ItemGenerator generate, std::vector<ScriptedRoll> rolls,
                   const std::vector<std::string>& texts);

// A generator that draws directly from the production dice.
using DirectItemGenerator = void (*)(RandomDice& dice, std::span<std::string> items);

// Expects the generator drawing directly from RandomDice to give the texts it gives drawing
// through Dice from the same seed, over entries that held longer texts before, and to leave the
// dice where drawing through Dice leaves them.
void ExpectDirectDrawsAlike(DirectItemGenerator direct, ItemGenerator through_dice);

}  // namespace hoard::testing

#endif  // HOARD_ITEMS_ITEM_CASES_H_
