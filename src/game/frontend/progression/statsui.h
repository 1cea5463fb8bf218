#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

/// Shows the career. The scene starts with the emblems of level 0 on, and only those.
class Statsui : public Component {
 public:
  /// Each has one child for each level.
  Handle<Object> RankParrent;
  Handle<Object> RankParrentTable;
  Handle<Text> xptext;
  Handle<Text> wins;
  Handle<Text> looses;
  Handle<Text> needs;

 private:
  void OnUpdate() override;
  void ShowEmblems(bool shown);

  int currentlevel = 0;
};

}  // namespace quibbet
