/*
 * Ends a run with a message and an abort, which libFuzzer reports as a crash, tests text by a
 * UTF-8 round trip, and readies an engine's frame.
 */
#include "fuzz/harness.h"

#include <cstdlib>

#include "engine/anim/animator.h"
#include "engine/core/text.h"
#include "engine/ui/draw_list.h"

namespace fuzz {

void Require(bool holds, std::string_view promise) {
  if (!holds) {
    fmt::print(stderr, "Broken: {}\n", promise);
    std::abort();
  }
}

bool IsUtf8(std::string_view text) {
  return engine::EncodeUtf8(engine::DecodeUtf8(text)) == text;
}

void Present(engine::Engine& engine) {
  engine.MakeCurrent();
  engine::ApplyPoses(engine);
  engine::BuildDrawList(engine);
}

}  // namespace fuzz
