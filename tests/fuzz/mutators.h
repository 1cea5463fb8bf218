#pragma once

#include <cstddef>
#include <cstdint>

/// A fuzzer that defines this has libFuzzer use it in place of its own mutations.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed);

// An input that runs a whole game is too dear to be spent on a flipped bit. These make bolder changes, and
// leave a share to libFuzzer's own.
namespace fuzz {

/// Keeps the start of a script, and goes on with a long row of new choices.
std::size_t MutateScript(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);

/// Keeps a JSON text well formed, and puts awkward values in it.
std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);

}  // namespace fuzz
