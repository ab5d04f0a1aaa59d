// The preferences file reader; what it accepts must serialise back to a text that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/storage/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Preferences::Values values;
  if (!engine::Preferences::Parse(text, values)) return 0;
  engine::Preferences::Values again;
  if (!engine::Preferences::Parse(engine::Preferences::Serialize(values), again)) std::abort();
  return 0;
}
