/*
 * Runs whole presses of RollTreasure and checks the texts they leave in the result fields. Tests
 * with ScriptedDice spell out the draws of a small press, which fixes both the values and the
 * order in which they are drawn. Tests with RandomDice instead compare two presses from the same
 * seed that differ in one respect: the path the draws take, the size of the parts in which lists
 * are built, or the memory the form already holds. Such pairs have to agree in every field of
 * kResultFieldNames.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/dispatch.h"
#include "core/listing.h"
#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::Between;
using testing::D;

// A form asking for hoards of a single type. The type has to be a capital letter from A to V,
// since it becomes an index: 'J' - 'A' is 9.
PressState StateWith(char type, int quantity) {
  PressState form;
  form.quantities[type - 'A'] = quantity;
  return form;
}

TEST(RollTreasure, AnEmptyPressRollsNothingAndWritesEmptyTotals) {
  PressState form;
  // Old texts are put in first, because a press must empty the fields it has nothing to write to.
  form.results.magic_item = "left from the last press";
  form.results.gem_print = "Topaz = 500 gold pieces";
  testing::ScriptedDice dice{};
  RollTreasure(dice, form);
  // The dice are reseeded at the start of a press, even when no hoard follows.
  EXPECT_EQ(dice.reseeds(), 1);
  const ResultFields& f = form.results;
  for (const std::string* empty :
       {&f.cp_print, &f.sp_print, &f.ep_print, &f.gp_print, &f.pp_print, &f.gem_print, &f.gem_no,
        &f.gem_value, &f.jewelry_print, &f.jewelry_no, &f.jewelry_value, &f.special_print,
        &f.special_no, &f.special_value, &f.magic_item}) {
    EXPECT_EQ(*empty, "");
  }
  // The sums over all kinds read "0", unlike the single totals above, which have no value when no
  // hoard was rolled.
  EXPECT_EQ(f.total_coins, "0");
  EXPECT_EQ(f.total_coin_value, "0");
  EXPECT_EQ(f.total_value, "0");
}

TEST(RollTreasure, SevenCopperPiecesAreWorthSevenHundredthsOfAGoldPiece) {
  PressState form = StateWith('P', 1);
  testing::ScriptedDice dice{Between(3, 24, 7)};
  RollTreasure(dice, form);
  EXPECT_EQ(form.results.cp_print, "7");
  // P yields no silver, yet the field is "0" and not empty: once one hoard is rolled, every coin
  // total has a value.
  EXPECT_EQ(form.results.sp_print, "0");
  EXPECT_EQ(form.results.total_coins, "7");
  EXPECT_EQ(form.results.total_coin_value, "0.07");
  EXPECT_EQ(form.results.total_value, "0.07");
}

TEST(RollTreasure, AHoardWithoutValuablesCountsZeroButRunsNoGenerator) {
  // One J finds neither copper nor silver.
  PressState form = StateWith('J', 1);
  // Both tests fail, and a failed test draws no amount, so two draws are the whole press.
  testing::ScriptedDice dice{D(100, 26), D(100, 11)};
  RollTreasure(dice, form);
  const ResultFields& f = form.results;
  for (const std::string& coin : {f.cp_print, f.sp_print, f.ep_print, f.gp_print, f.pp_print}) {
    EXPECT_EQ(coin, "0");
  }
  // The count is a total of the hoard loop and so reads "0", while the value stays empty because
  // no gem was generated.
  EXPECT_EQ(f.gem_no, "0");
  EXPECT_EQ(f.gem_value, "");
  EXPECT_EQ(f.gem_print, "");
  EXPECT_EQ(f.total_value, "0");
}

TEST(RollTreasure, CoinValueAddsEveryKindAtItsWorth) {
  // K: 2000 silver and 1000 electrum.
  PressState form = StateWith('K', 1);
  // The passed silver test is followed by a 2, times 1000; the electrum test by a 1, times 1000.
  // That is 200 gp of silver and 500 gp of electrum, the 700 below.
  testing::ScriptedDice dice{D(100, 30), D(6, 2), D(100, 10), D(2, 1)};
  RollTreasure(dice, form);
  EXPECT_EQ(form.results.sp_print, "2000");
  EXPECT_EQ(form.results.ep_print, "1000");
  EXPECT_EQ(form.results.total_coins, "3000");
  EXPECT_EQ(form.results.total_coin_value, "700");
}

TEST(RollTreasure, RollsSpecialTreasuresThenGemsThenJewelry) {
  // One V with one gem, one piece of jewelry and one special treasure, and no coins or magic.
  PressState form = StateWith('V', 1);
  // The hoard loop draws first, column by column, and settles only how many gems, pieces of
  // jewelry and specials there are. The items themselves are drawn after it, with the special
  // treasure ahead of the gem and the jewelry.
  testing::ScriptedDice dice{
      D(100, 11), D(100, 6), D(100, 11), D(100, 6),  D(100, 10), D(2, 1),  D(100, 10),
      D(4, 1),    D(100, 5), D(100, 6),  D(100, 95), D(100, 35), D(10, 7),  // a statuette
      D(100, 46), D(3, 3),   D(20, 11),                                     // a topaz
      D(100, 25), D(10, 10), D(9, 5),                                       // a pin
  };
  RollTreasure(dice, form);
  EXPECT_EQ(form.results.special_print, "Statuette = 700 gold pieces, encumbrance 35 cn");
  EXPECT_EQ(form.results.special_no, "1");
  EXPECT_EQ(form.results.special_value, "700");
  EXPECT_EQ(form.results.gem_print, "Topaz = 500 gold pieces");
  EXPECT_EQ(form.results.gem_value, "500");
  EXPECT_EQ(form.results.jewelry_print, "Pin = 3000 gold pieces");
  EXPECT_EQ(form.results.jewelry_value, "3000");
  // 700 for the statuette, 500 for the topaz and 3000 for the pin; no coins were found.
  EXPECT_EQ(form.results.total_value, "4200");
}

TEST(RollTreasure, SameSeedGivesTheSameFields) {
  PressState first = StateWith('H', 50);
  PressState second = StateWith('H', 50);
  RandomDice first_dice(99);
  RandomDice second_dice(99);
  RollTreasure(first_dice, first);
  RollTreasure(second_dice, second);
  for (const ResultFieldName& field : kResultFieldNames) {
    EXPECT_EQ(first.results.*field.text, second.results.*field.text) << field.name;
  }
}

// Production dice seen only through Dice, so that every draw takes the virtual path.
class ForwardingDice final : public Dice {
 public:
  explicit ForwardingDice(std::uint64_t seed) : dice_(seed) {}
  int Uniform(int count, int lowest) override { return dice_.Uniform(count, lowest); }
  void Reseed() override { dice_.Reseed(); }

 private:
  // Held as a member and not inherited from: the press looks for RandomDice with a dynamic_cast,
  // and a derived class would be found and drawn from directly.
  RandomDice dice_;
};

TEST(RollTreasure, DrawingDirectlyFromRandomDiceGivesTheSameFields) {
  for (const bool switches : {true, false}) {
    PressState direct;
    direct.quantities.fill(40);
    direct.expanded_spells = switches;
    direct.marvelous_magic = switches;
    // Copied before either press, so both start from the same quantities and switches.
    PressState forwarded = direct;
    RandomDice direct_dice(2026);
    ForwardingDice forwarding_dice(2026);
    RollTreasure(direct_dice, direct);
    RollTreasure(forwarding_dice, forwarded);
    for (const ResultFieldName& field : kResultFieldNames) {
      EXPECT_EQ(direct.results.*field.text, forwarded.results.*field.text)
          << field.name << " with switches " << switches;
    }
  }
}

TEST(RollTreasure, RollingAndListingInPartsGivesTheFieldsOfWholeLists) {
  // Enough hoards that every kind of valuables is rolled and listed in several parts.
  PressState form;
  form.quantities.fill(8000);
  PressState in_parts = form;
  RandomDice dice(7);
  RollTreasure(dice, in_parts);
  // Makes sure there are enough specials for this test to mean something. stoi stops at the first
  // character that is not a digit, so a count in exponent form would read as a single digit and
  // fail here.
  ASSERT_GT(std::stoi(in_parts.results.special_no), 1 << 14);

  RandomDice whole_dice(7);
  // RollTreasure reseeds before it draws but RollHoards does not, so this keeps both dice at the
  // same point of their sequence.
  whole_dice.Reseed();
  const RollTotals totals = RollHoards(whole_dice, form.quantities);
  ResultFields whole;
  // The largest int as the part size puts each list into a single part.
  WriteResultFields(RollAndList(whole_dice, form, totals, std::numeric_limits<int>::max()), whole);
  for (const ResultFieldName& field : kResultFieldNames) {
    EXPECT_EQ(in_parts.results.*field.text, whole.*field.text) << field.name;
  }
}

TEST(RollTreasure, APressIntoTheFormOfALargerOneWritesWhatAFreshFormGets) {
  // The lists of the larger press are several parts long; their memory is passed on, and a
  // list far shorter than the memory it was given keeps only what it needs.
  PressState reused;
  reused.quantities.fill(2000);
  RandomDice larger_dice(5);
  RollTreasure(larger_dice, reused);
  for (const int quantity : {1000, 1, 0}) {
    reused.quantities.fill(quantity);
    PressState fresh = reused;
    // The copy keeps the quantities and switches but drops the old texts, and with them the memory
    // that reused passes on to its new lists.
    fresh.results = {};
    RandomDice reused_dice(11);
    RandomDice fresh_dice(11);
    RollTreasure(reused_dice, reused);
    RollTreasure(fresh_dice, fresh);
    for (const ResultFieldName& field : kResultFieldNames) {
      const std::string& text = reused.results.*field.text;
      EXPECT_EQ(text, fresh.results.*field.text) << field.name << " after " << quantity;
      // Bounds the memory left over from the larger press in proportion to the new text. The 64
      // leaves room for the small buffer that even an empty string has, as in the round with
      // quantity 0.
      EXPECT_LE(text.capacity(), 3 * text.size() + 64) << field.name << " after " << quantity;
    }
  }
}

TEST(RollTreasure, TotalsPastSingleExactnessAreWrittenInExponentForm) {
  PressState form = StateWith('H', kMaxQuantity);
  RandomDice dice(3);
  RollTreasure(dice, form);
  EXPECT_NE(form.results.gp_print.find("E+"), std::string::npos) << form.results.gp_print;
  // A leading minus would mean that the sum had wrapped around at the largest quantity.
  EXPECT_NE(form.results.total_value.front(), '-');
}

}  // namespace
}  // namespace hoard
