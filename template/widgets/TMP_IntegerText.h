#pragma once
#include <cstdint>
#include <string_view>

namespace engine {
class RichText;
}

// Writes numbers into rich text components without making a string: the characters are composed
// in a 128-character buffer on the stack (in reverse, then turned round) and handed to the text's
// character-array setter, which copies them.
//   TMP_IntegerText::SetText(label, coins);
//   TMP_IntegerText::SetText(label, score, "Score: ", "%");
//   TMP_IntegerText::SetText(label, 3.14159, 2);        // "3.14": digits are truncated
// A composition longer than 128 characters writes nothing and logs an error; so does a missing text.
struct TMP_IntegerText {
  static constexpr int kCapacity = 128;

  static void SetText(engine::RichText* text, int8_t number, std::string_view prefix = {}, std::string_view postfix = {});
  static void SetText(engine::RichText* text, uint8_t number, std::string_view prefix = {}, std::string_view postfix = {});
  static void SetText(engine::RichText* text, int16_t number, std::string_view prefix = {}, std::string_view postfix = {});
  static void SetText(engine::RichText* text, uint16_t number, std::string_view prefix = {}, std::string_view postfix = {});
  static void SetText(engine::RichText* text, int32_t number, std::string_view prefix = {}, std::string_view postfix = {});
  static void SetText(engine::RichText* text, uint32_t number, std::string_view prefix = {}, std::string_view postfix = {});
  static void SetText(engine::RichText* text, int64_t number, std::string_view prefix = {}, std::string_view postfix = {});
  static void SetText(engine::RichText* text, uint64_t number, std::string_view prefix = {}, std::string_view postfix = {});
  // `precision` fraction digits at most, trailing zeros dropped; below 0 counts as 0. NaN writes
  // "0"; values beyond the integer part's range (32 bits for float, 64 for double) are saturated.
  static void SetText(engine::RichText* text, float number, int precision);
  static void SetText(engine::RichText* text, float number, std::string_view prefix, std::string_view postfix, int precision);
  static void SetText(engine::RichText* text, double number, int precision);
  static void SetText(engine::RichText* text, double number, std::string_view prefix, std::string_view postfix, int precision);
};
