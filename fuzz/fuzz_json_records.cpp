// The SDK's JSON record readers, as used for stored records and server answers.
#include <cstdint>
#include <exception>
#include <string_view>

#include "fuzz/FuzzWorld.h"
#include "sdk/analytics/UserData.h"
#include "sdk/config/ConfigRecords.h"
#include "sdk/config/Json.h"

namespace {
template <class T>
void ReadAndWrite(std::string_view text) {
  try {
    T record = zorvat::json::FromJsonText<T>(text);
    (void)zorvat::json::ToJsonText(record);
  } catch (const std::exception&) {
    // Refused or not JSON, or a text that is not UTF-8 on the way out: the callers' usual path.
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureFuzzWorld();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadAndWrite<zorvat::UserData>(text);
  ReadAndWrite<zorvat::ConfigResponse>(text);
  return 0;
}
