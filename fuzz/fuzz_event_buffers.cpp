// The loaders of both analytics transports' offline buffers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzWorld.h"
#include "sdk/analytics/events/EventBuffer.h"
#include "sdk/analytics/grpc/EventMapping.h"

// The same text goes to both readers and their results are dropped. The run looks for a crash or
// an escaping exception, as nothing here catches one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureFuzzWorld();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<zorvat::EventBase> events;
  zorvat::EventBuffer::Read("Fuzz.EventData", text, events);
  std::string rejected;
  zorvat::ReadProtoBuffer(text, &rejected);
  return 0;
}
