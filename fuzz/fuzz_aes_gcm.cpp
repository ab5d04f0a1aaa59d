// The AES-GCM decrypt path on any message: refused or authentic, never more.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "fuzz/FuzzWorld.h"
#include "sdk/net/Crpyto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureFuzzWorld();
  static const uint8_t key[zorvat::Crpyto::KeyBytes] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                                        17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
  if (size == 0) return 0;
  // The first byte picks how much of the message is the clear payload.
  const size_t payload = data[0] % 8;
  const std::span<const uint8_t> message(data + 1, size - 1);
  try {
    zorvat::Crpyto::InternalDecrypt(message, key, payload);
  } catch (const std::invalid_argument&) {
    // Documented: too short for a nonce and a tag.
  }
  // A message sealed here must open again.
  if (auto sealed = zorvat::Crpyto::InternalEncrypt(message, key)) {
    auto opened = zorvat::Crpyto::InternalDecrypt(*sealed, key);
    if (!opened || !std::equal(opened->begin(), opened->end(), message.begin(), message.end())) std::abort();
  }
  return 0;
}
