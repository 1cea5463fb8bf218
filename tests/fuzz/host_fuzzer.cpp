// A guest that lies: whatever it sends, the host must stay up.

#include "fuzz/forger.h"
#include "fuzz/harness.h"
#include "fuzz/mutators.h"
#include "fuzz/wiretap.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  fuzz::Wiretap session(input);
  fuzz::Forger forger(input, session.host());
  session.Play([&] {
    session.host().MakeCurrent();
    // Bytes 240 to 255 choose noise, 16 of the 256 values; a used-up input yields 0 and so a
    // server call.
    const bool noise = input.ConsumeIntegral<std::uint8_t>() >= 240;
    session.SendToHost(noise ? forger.Noise() : forger.ServerCall());
  });
  // Play ends by presenting the guest, which leaves the guest's engine current, so the host's is
  // made current again before its manager is looked up.
  session.host().MakeCurrent();
  const engine::NetworkManager& network = *engine::NetworkManager::Instance();
  fuzz::Require(network.serverActive() && network.clientActive(), "a guest cannot end the host's session");
  return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
  return fuzz::MutateScript(data, size, maxSize, seed);
}
