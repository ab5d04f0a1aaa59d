#pragma once
// The one way JSON from a file, the preferences or a server is read. Turning a value back into
// text, copying it or comparing it walks it recursively, so a text nested thousands of levels deep
// would overflow the stack long after parsing; it is refused here, as is an oversized text, before
// any such walk. Include only where nlohmann::json is linked.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Deeper than any record the game reads or writes.
inline constexpr int kMaxJsonDepth = 64;
// The default bound on one text; callers with smaller data state their own.
inline constexpr size_t kMaxJsonBytes = 8u << 20;

// The parsed value, or nothing with the reason ("not JSON", "nested deeper than 64 levels",
// "larger than N bytes"). Never throws for bad input.
template <class BasicJson = nlohmann::json>
std::optional<BasicJson> ParseBoundedJson(std::string_view text, size_t maxBytes = kMaxJsonBytes,
                                          std::string* reason = nullptr) {
  auto refuse = [reason](std::string why) -> std::optional<BasicJson> {
    if (reason) *reason = std::move(why);
    return std::nullopt;
  };
  if (text.size() > maxBytes) return refuse("larger than " + std::to_string(maxBytes) + " bytes");
  struct TooDeep {};
  // The callback sees the depth of each container as it opens; throwing stops the parse at once,
  // with nothing deep built yet.
  auto bound = [](int depth, typename BasicJson::parse_event_t event, BasicJson&) {
    if ((event == BasicJson::parse_event_t::object_start || event == BasicJson::parse_event_t::array_start) &&
        depth >= kMaxJsonDepth) {
      throw TooDeep{};
    }
    return true;
  };
  try {
    BasicJson parsed = BasicJson::parse(text, bound, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return refuse("not JSON");
    return parsed;
  } catch (const TooDeep&) {
    return refuse("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  }
}

}  // namespace engine
