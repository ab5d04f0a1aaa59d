#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/storage/BoundedJson.h"
#include "sdk/config/Parse.h"

namespace zorvat {

// JSON keeps members in the order they were written.
using Json = nlohmann::ordered_json;

// A record lists its members once, in declared order, for both directions:
//   template <class Self, class V> static void Visit(Self& self, V&& v) { v("idfv", self.Idfv); ... }
namespace json {

struct Writer;
struct Reader;

template <class T>
concept Record = requires(T& t, Reader& r) { T::Visit(t, r); };

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// --- writing ---
template <class T>
Json ToJson(const T& value);

struct Writer {
  Json& out;
  template <class V>
  void operator()(std::string_view key, const V& value) {
    out[std::string(key)] = ToJson(value);
  }
};

template <class T>
Json ToJson(const T& value) {
  if constexpr (Record<T>) {
    Json out = Json::object();
    Writer writer{out};
    T::Visit(value, writer);
    return out;
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToJson(*value) : Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    Json out = Json::array();
    for (auto& element : value) out.push_back(ToJson(element));
    return out;
  } else if constexpr (std::is_same_v<T, std::map<std::string, std::string>>) {
    Json out = Json::object();
    for (auto& [key, text] : value) out[key] = text;
    return out;
  } else {
    return Json(value);
  }
}

// Compact text; throws nlohmann::json::type_error when a text is not valid UTF-8.
template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).dump();
}

// --- lenient reading: a missing, null or unusable member keeps the default; numbers and texts
// are read as each other ---
void Read(const Json& in, std::string& out);
void Read(const Json& in, int& out);
void Read(const Json& in, int64_t& out);
void Read(const Json& in, double& out);
void Read(const Json& in, float& out);
void Read(const Json& in, bool& out);
void Read(const Json& in, std::map<std::string, std::string>& out);

template <class T>
void Read(const Json& in, T& out);

struct Reader {
  const Json& in;
  template <class V>
  void operator()(std::string_view key, V& value) {
    if (!in.is_object()) return;
    auto it = in.find(key);
    if (it == in.end()) return;
    Read(*it, value);
  }
};

template <class T>
void Read(const Json& in, T& out) {
  if constexpr (Record<T>) {
    if (!in.is_object()) return;
    Reader reader{in};
    T::Visit(out, reader);
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      out.reset();
      return;
    }
    typename T::value_type value{};
    Read(in, value);
    out = std::move(value);
  } else if constexpr (IsVector<T>::value) {
    if (!in.is_array()) return;
    T values;
    for (auto& element : in) {
      if (element.is_null()) continue;
      typename T::value_type value{};
      Read(element, value);
      values.push_back(std::move(value));
    }
    out = std::move(values);
  } else {
    static_assert(sizeof(T) == 0, "no JSON reader for this member type");
  }
}

template <class T>
T FromJson(const Json& in) {
  T out{};
  Read(in, out);
  return out;
}

// Every JSON text the SDK reads (files, preferences, servers) enters through these two, which
// refuse a text nested too deep or larger than maxBytes before anything walks it.
// Nothing when refused or not JSON, with the reason.
std::optional<Json> ParseJson(std::string_view text, std::string* reason = nullptr,
                              size_t maxBytes = engine::kMaxJsonBytes);
// Throws engine::JsonRefused, or a nlohmann::json::exception when the text is not JSON.
Json ParseJsonOrThrow(std::string_view text, size_t maxBytes = engine::kMaxJsonBytes);

// Throws as ParseJsonOrThrow; odd contents still give defaults.
template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(ParseJsonOrThrow(text));
}

}  // namespace json
}  // namespace zorvat
