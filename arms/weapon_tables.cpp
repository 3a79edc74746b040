/*
 * Turns dice rolls into the text pieces of a magic weapon. AppendExtra makes the special roll and,
 * when it succeeds, an extra roll, then hands over to AppendOpponentBonus or RollSpecialPower,
 * which draw further dice. The functions share one Dice, so the order of the calls decides which
 * roll feeds which piece.
 */
#include "arms/weapon_tables.h"

#include "text/number_forms.h"

namespace hoard {

void AppendBonus(std::string& text, int bonus) {
  text += " +";
  AppendPlainForm(text, bonus);
}

std::string_view RollOpponent(Dice& dice) { return RollOn(dice, kOpponentTable).text; }

void AppendOpponentBonus(Dice& dice, std::string& text, int total) {
  text += ", +";
  // Totals below 10 keep the blank of the signed form; 10 has no room for it.
  text += total < 10 ? SignedForm(total) : PlainForm(total);
  text += " vs. ";
  text += RollOpponent(dice);
}

std::string RollSpecialPower(Dice& dice, Edge edge) {
  // A pointer, because a reference could not be moved to the row of a new roll.
  const SpecialPowerRow* row = &RollOn(dice, kSpecialPowerTable);
  while (row->needs_edge && edge == Edge::kWithoutEdge) row = &RollOn(dice, kSpecialPowerTable);

  std::string text(row->text);
  const PowerCount& count = row->count;
  if (count.die > 0) {
    const int number = dice.Uniform(count.die, 1) + count.add;
    text += SignedForm(number);
    text += number == 1 ? count.one : count.many;
  }
  return text;
}

WeaponExtra AppendExtra(Dice& dice, std::string& text, const ExtraRules& rules, int bonus,
                        int special_chance) {
  if (!dice.Chance(special_chance)) return WeaponExtra::kNone;
  int extra_roll = dice.Uniform(DieOf(rules.table), 1);
  // The replaced roll has already been drawn, so this rule leaves the number of extra rolls
  // unchanged.
  if (bonus == 5 && rules.plus_five_extra_roll != 0) extra_roll = rules.plus_five_extra_roll;

  const ExtraRow& extra = Lookup(rules.table, extra_roll);
  if (extra.opponent_bonus > 0) {
    AppendOpponentBonus(dice, text, bonus + extra.opponent_bonus);
    return WeaponExtra::kOpponentBonus;
  }
  text += RollSpecialPower(dice, rules.edge);
  return WeaponExtra::kSpecialPower;
}

}  // namespace hoard
