#ifndef HOARD_DICE_SCRIPTED_DICE_H_
#define HOARD_DICE_SCRIPTED_DICE_H_

#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "dice/dice.h"

namespace hoard::testing {

// One roll a test expects: the range the generator must ask for and the result it gets.
struct ScriptedRoll {
  int count;
  int lowest;
  int result;
};

// A roll of 1 to sides.
constexpr ScriptedRoll D(int sides, int result) { return {sides, 1, result}; }

// A roll of lowest to highest.
constexpr ScriptedRoll Between(int lowest, int highest, int result) {
  return {highest - lowest + 1, lowest, result};
}

// Thrown when the code under test asks for a roll the script does not hold; it ends the case
// at once, so a wrong branch cannot run on with made-up rolls.
class ScriptMismatch : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Dice that hand out exactly the scripted rolls, in order. A request for another range or for
// a roll past the end fails the test and throws ScriptMismatch; rolls left unused when the
// dice are destroyed fail the test too. Reseeds are counted, not scripted.
class ScriptedDice final : public Dice {
 public:
  ScriptedDice(std::initializer_list<ScriptedRoll> rolls);
  explicit ScriptedDice(std::vector<ScriptedRoll> rolls);
  ScriptedDice(const ScriptedDice&) = delete;
  ScriptedDice& operator=(const ScriptedDice&) = delete;
  ~ScriptedDice() override;

  int Uniform(int count, int lowest) override;
  void Reseed() override { ++reseeds_; }

  int reseeds() const { return reseeds_; }
  std::size_t rolls_used() const { return next_; }
  std::size_t rolls_left() const { return rolls_.size() - next_; }

 private:
  std::vector<ScriptedRoll> rolls_;
  std::size_t next_ = 0;
  int reseeds_ = 0;
};

// The form of every magic-item generator: one text per entry of items.
using ItemGenerator = void (*)(Dice& dice, std::span<std::string> items);

// Rolls a single item with generate on exactly rolls and returns its text; the scripted dice
// fail the test on a roll of another range, a roll too many or a roll left over.
std::string RollOneItem(ItemGenerator generate, std::vector<ScriptedRoll> rolls);

// Rolls a roll as the tests write it, for failure messages: "Between(2, 12) -> 7".
std::string Describe(const ScriptedRoll& roll);

// Names a script in short, for the names of parameterised cases: "d100=31 d8=5 2-20=7".
std::string ShortName(std::span<const ScriptedRoll> rolls);

}  // namespace hoard::testing

#endif  // HOARD_DICE_SCRIPTED_DICE_H_
