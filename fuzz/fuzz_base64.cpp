// Strict base64: whatever decodes must encode back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzWorld.h"
#include "sdk/net/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureFuzzWorld();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto bytes = zorvat::base64::Decode(text);
  if (bytes && zorvat::base64::Encode(*bytes) != text) std::abort();
  return 0;
}
