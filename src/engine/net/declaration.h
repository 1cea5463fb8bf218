#pragma once

#include <optional>

namespace engine {

class NetworkBehaviour;

/// The first argument of a call's or variable's declaration: `*this`, or `Number(n)` to have its place in
/// the numbering checked as well.
struct Declaration {
  Declaration(NetworkBehaviour& declarer, std::optional<int> expected = {})
      : behaviour(declarer), number(expected) {}

  NetworkBehaviour& behaviour;
  std::optional<int> number;
};

}  // namespace engine
