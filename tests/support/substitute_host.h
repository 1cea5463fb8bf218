#pragma once

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/host/host.h"

namespace support {

/// Stands in for a host application's activity, and notes what the game tells it.
struct SubstituteHost : engine::HostActivity {
  void Call(const std::string&, std::span<const int> arguments) override {
    calls.emplace_back(arguments.begin(), arguments.end());
  }
  void View(const std::string& url) override { viewed.push_back(url); }

  /// How often these arguments were sent.
  int Count(const std::vector<int>& arguments) const {
    return static_cast<int>(std::ranges::count(calls, arguments));
  }

  std::vector<std::vector<int>> calls;
  std::vector<std::string> viewed;
};

}  // namespace support
