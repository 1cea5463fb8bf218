// A host that lies: whatever it sends, the guest's game may turn to nonsense but must not crash.

#include "fuzz/forger.h"
#include "fuzz/harness.h"
#include "fuzz/mutators.h"
#include "fuzz/wiretap.h"

namespace {

// The kinds that tear the scene down are rare, so that the others find something to work on.
engine::Bytes Forge(fuzz::Forger& forger, std::uint8_t draw) {
  return draw < 120   ? forger.ClientCall()
         : draw < 235 ? forger.Variable()
         : draw < 247 ? forger.Noise()
         : draw < 251 ? forger.Spawn()
         : draw < 255 ? forger.Despawn()
                      : forger.Scene();
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  fuzz::Wiretap session(input);
  fuzz::Forger forger(input, session.guest());
  session.Play([&] {
    session.guest().MakeCurrent();
    session.SendToGuest(Forge(forger, input.ConsumeIntegral<std::uint8_t>()));
  });
  return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
  return fuzz::MutateScript(data, size, maxSize, seed);
}
