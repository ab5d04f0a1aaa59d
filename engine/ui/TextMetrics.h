#pragma once

namespace engine {

// The one place text is measured until the front end draws real glyphs: every character advances
// a fixed share of the font size, and lines are a fixed multiple of it apart.
struct TextMetrics {
  static constexpr float advance = 0.55f;      // × font size, per character
  static constexpr float boldAdvance = 0.6f;   // × font size, per bold character
  static constexpr float lineHeight = 1.2f;    // × the line's largest font size

  static float Advance(float fontSize, bool bold) { return fontSize * (bold ? boldAdvance : advance); }
  static float LineHeight(float fontSize) { return fontSize * lineHeight; }
};

}  // namespace engine
