#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <cstddef>

namespace engine {

// What game code kills, completes or pauses tweens by: a number, a name, or an object (which need
// not be the object being tweened). An object id also matches the tweens whose target is that
// object or one of its components.
class TweenId {
 public:
  TweenId() = default;
  TweenId(std::nullptr_t) {}
  TweenId(int number) : kind_(Kind::Number), value_(static_cast<uint64_t>(static_cast<int64_t>(number))) {}
  TweenId(int64_t number) : kind_(Kind::Number), value_(static_cast<uint64_t>(number)) {}
  TweenId(std::string_view name) : kind_(Kind::Name), value_(Fnv1a(name)) {}
  TweenId(const char* name) : TweenId(std::string_view(name ? name : "")) {}
  TweenId(const std::string& name) : TweenId(std::string_view(name)) {}
  TweenId(const void* object) : kind_(object ? Kind::Object : Kind::None), value_(reinterpret_cast<uintptr_t>(object)) {}

  bool IsSet() const { return kind_ != Kind::None; }
  // The object this id names, or nullptr.
  const void* Object() const { return kind_ == Kind::Object ? reinterpret_cast<const void*>(value_) : nullptr; }

  friend bool operator==(const TweenId& a, const TweenId& b) { return a.kind_ == b.kind_ && a.value_ == b.value_; }

 private:
  enum class Kind : uint8_t { None, Number, Name, Object };
  static uint64_t Fnv1a(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
  }
  Kind kind_ = Kind::None;
  uint64_t value_ = 0;
};

}  // namespace engine
