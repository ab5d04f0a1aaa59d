// service_endpoints.json.
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzWorld.h"
#include "sdk/net/ServiceEndpoints.h"

// Result and error text are both dropped: what counts is that any input returns without a crash or
// an escaping exception.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureFuzzWorld();
  std::string error;
  zorvat::ServiceEndpoints::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  return 0;
}
