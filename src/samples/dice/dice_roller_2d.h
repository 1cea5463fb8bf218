#pragma once

#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "samples/dice/die_roller_2d.h"

namespace quibbet::samples {

/// A set of dice that are thrown together.
class DiceRoller2D : public Component {
 public:
  std::vector<Handle<DieRoller2D>> _dice;

  /// Raised with the sum when the last die has landed.
  Event<int> OnRoll;

  void RollDice();
  /// The sum of the dice that have landed so far.
  int Result() const;
  /// The set is a pair, and both have landed on the same face.
  bool Doubles() const { return _dice.size() == 2 && _results.size() == 2 && _results[0] == _results[1]; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDieLanded(int face);

  std::vector<int> _results;
};

/// The button that throws a set of dice, and the texts that tell how they fell.
class DiceRollerUI : public Component {
 public:
  Handle<Button> _rollButton;
  Handle<Text> _resultsText;
  Handle<Text> _doublesText;
  Handle<DiceRoller2D> _diceRoller;

  void RollDice();
  void ClearResults();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowResults(int sum);
};

}  // namespace quibbet::samples
