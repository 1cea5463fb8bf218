/*
 * Throws a set of dice as one and totals them, and ties that to a button and two texts. A throw
 * runs from the button through the roller to each die. The dice answer through their own events,
 * and once there are as many results as dice, the sum goes out to the UI in the same way.
 * Subscriptions last from OnEnable to OnDisable.
 */
#include "samples/dice/dice_roller_2d.h"

#include <numeric>

namespace quibbet::samples {

void DiceRoller2D::OnEnable() {
  for (const Handle<DieRoller2D>& die : _dice) {
    die->OnRoll.Add(*this, [this](int face) { OnDieLanded(face); });
  }
}

void DiceRoller2D::OnDisable() {
  for (const Handle<DieRoller2D>& die : _dice) {
    if (die) {
      die->OnRoll.Remove(*this);
    }
  }
}

void DiceRoller2D::RollDice() {
  // Emptied before any die is thrown, because OnDieLanded knows the end of a throw only by
  // counting results against dice.
  _results.clear();
  for (const Handle<DieRoller2D>& die : _dice) {
    die->RollDie(0);
  }
}

int DiceRoller2D::Result() const {
  return std::reduce(_results.begin(), _results.end());
}

void DiceRoller2D::OnDieLanded(int face) {
  _results.push_back(face);
  if (_results.size() == _dice.size()) {
    OnRoll(Result());
  }
}

void DiceRollerUI::OnEnable() {
  _rollButton->onClick.Add(*this, [this] { RollDice(); });
  _diceRoller->OnRoll.Add(*this, [this](int sum) { ShowResults(sum); });
}

void DiceRollerUI::OnDisable() {
  if (_rollButton) {
    _rollButton->onClick.Remove(*this);
  }
  if (_diceRoller) {
    _diceRoller->OnRoll.Remove(*this);
  }
}

void DiceRollerUI::RollDice() {
  ClearResults();
  _diceRoller->RollDice();
}

void DiceRollerUI::ClearResults() {
  _resultsText->SetText("");
  _doublesText->SetText("");
}

void DiceRollerUI::ShowResults(int sum) {
  _resultsText->SetText(fmt::format("You rolled a {0}", sum));
  _doublesText->SetText(_diceRoller->Doubles() ? "Doubles!" : "");
}

}  // namespace quibbet::samples
