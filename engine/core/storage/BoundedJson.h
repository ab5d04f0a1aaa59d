#pragma once
// The one way JSON from a file, the preferences or a server is read. Turning a value back into
// text, copying it or comparing it walks it recursively, so a text nested thousands of levels deep
// would overflow the stack long after parsing; it is refused here, as is an oversized text, before
// any such walk. Include only where nlohmann::json is linked.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Deeper than any record the game reads or writes.
inline constexpr int kMaxJsonDepth = 64;
// The default bound on one text; callers with smaller data state their own.
inline constexpr size_t kMaxJsonBytes = 8u << 20;

// Why a text was refused before it was parsed whole: too deep or too large.
struct JsonRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The parsed value. Throws JsonRefused, or the parser's own exception (parse_error, or out_of_range
// for a number too large for a double) for a text that is not JSON.
template <class BasicJson = nlohmann::json>
BasicJson ParseBoundedJsonOrThrow(std::string_view text, size_t maxBytes = kMaxJsonBytes) {
  if (text.size() > maxBytes) throw JsonRefused("larger than " + std::to_string(maxBytes) + " bytes");
  // The callback sees the depth of each container as it opens; throwing stops the parse at once,
  // with nothing deep built yet.
  auto bound = [](int depth, typename BasicJson::parse_event_t event, BasicJson&) {
    if ((event == BasicJson::parse_event_t::object_start || event == BasicJson::parse_event_t::array_start) &&
        depth >= kMaxJsonDepth) {
      throw JsonRefused("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    return true;
  };
  return BasicJson::parse(text, bound);
}

// The parsed value, or nothing with the reason ("not JSON", "nested deeper than 64 levels",
// "larger than N bytes"). Never throws for bad input.
template <class BasicJson = nlohmann::json>
std::optional<BasicJson> ParseBoundedJson(std::string_view text, size_t maxBytes = kMaxJsonBytes,
                                          std::string* reason = nullptr) {
  try {
    return ParseBoundedJsonOrThrow<BasicJson>(text, maxBytes);
  } catch (const JsonRefused& refused) {
    if (reason) *reason = refused.what();
  } catch (const typename BasicJson::exception&) {
    // A syntax error or a number out of range. The parser's message quotes the text around the
    // fault, which may be a secret: not passed on.
    if (reason) *reason = "not JSON";
  }
  return std::nullopt;
}

}  // namespace engine
