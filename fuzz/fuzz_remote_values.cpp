// remote_config.json and the shell's readers of the values it holds.
#include <cstdint>
#include <string>

#include "services/remoteconfig/RemoteConfig.h"
#include "shell/remote/RemoteReaders.h"

// Values from accepted JSON go through two of the readers. The raw input then goes through all
// five, so they are reached even when the input is not JSON.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto values = services::DesktopRemoteConfig::ParseValues(text)) {
    for (const auto& [key, value] : *values) {
      shell::ParseRemoteInt(value);
      shell::ParseRemoteFloat(value);
    }
  }
  shell::ParseRemoteInt(text);
  shell::ParseRemoteFloat(text);
  shell::ParseRemoteNumber(text);
  shell::ParseStrictInt32(text);
  shell::ParseStrictInt64(text);
  return 0;
}
