/*
 * Provides two colour types and the conversions between them: Color holds floats for arithmetic,
 * blending and HSV work, and Color32 holds one byte per channel for compact storage. Arithmetic on
 * Color does not clamp; the range is enforced on the way to bytes, where ToColor32 passes each
 * channel through ToByte. FromHex goes the other way, collecting bytes into a Color32 and scaling
 * them to floats. The functions that need both types complete are defined after them.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math/Mathf.h"

namespace engine {

// Color needs the name only as a return type, for which an incomplete type is enough.
struct Color32;

// Linear RGBA with components nominally in [0, 1]; values outside are allowed (HDR, maths).
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  // Gives transparent black, whereas the constructor with three components defaults to an opaque
  // alpha of 1.
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  constexpr Color& operator+=(const Color& o) {
    r += o.r;
    g += o.g;
    b += o.b;
    a += o.a;
    return *this;
  }
  constexpr Color& operator-=(const Color& o) {
    r -= o.r;
    g -= o.g;
    b -= o.b;
    a -= o.a;
    return *this;
  }
  // Scales alpha along with the colour channels: White() * 0.5f is a half-transparent grey, not an
  // opaque one.
  constexpr Color& operator*=(float s) {
    r *= s;
    g *= s;
    b *= s;
    a *= s;
    return *this;
  }
  constexpr Color& operator/=(float s) {
    r /= s;
    g /= s;
    b /= s;
    a /= s;
    return *this;
  }

  friend constexpr Color operator+(Color x, const Color& y) { return x += y; }
  friend constexpr Color operator-(Color x, const Color& y) { return x -= y; }
  friend constexpr Color operator*(Color c, float s) { return c *= s; }
  friend constexpr Color operator*(float s, Color c) { return c *= s; }
  friend constexpr Color operator/(Color c, float s) { return c /= s; }
  // Component-wise (tinting).
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }

  // Approximate: equal when closer than 1e-5 over all four components.
  friend constexpr bool operator==(const Color& x, const Color& y) {
    // Compares the squared distance with the squared tolerance, (1e-5)^2 = 1e-10, which needs no
    // square root. A NaN in either colour makes the result false.
    const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
  }

  // t outside [0, 1] extrapolates: from a channel of 0.2 to one of 0.4, t = 2 gives 0.6.
  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) { return x + (y - x) * t; }
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }

  // Hue, saturation and value, each in [0, 1) / [0, 1]. Hue is 0 for greys. Alpha is ignored.
  static void RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float maxC = Mathf::Max(rgb.r, Mathf::Max(rgb.g, rgb.b));
    const float minC = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    const float delta = maxC - minC;
    v = maxC;
    // Black has a maximum of 0, so the guard avoids a division by zero.
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // For greys all three channels are equal; returning here also keeps the divisions below from
    // dividing by zero.
    if (delta <= 0.0f) {
      h = 0.0f;
      return;
    }
    float sector;
    // maxC is a copy of one of the channels, so exact comparison works. The strongest channel
    // picks a centre on a six-part wheel, red 0, green 2, blue 4, and the other two shift it by at
    // most 1 either way.
    if (maxC == rgb.r) {
      sector = (rgb.g - rgb.b) / delta;
    } else if (maxC == rgb.g) {
      sector = (rgb.b - rgb.r) / delta + 2.0f;
    } else {
      sector = (rgb.r - rgb.g) / delta + 4.0f;
    }
    // Reds that lean to blue have a negative sector. Magenta (1, 0, 1) gives (0 - 1) / 1 = -1,
    // which wraps to 5 and yields a hue of 5/6.
    h = Mathf::Repeat(sector, 6.0f) / 6.0f;
  }
  // Opaque colour from hue (wraps, so 1 == 0), saturation and value.
  static Color HSVToRGB(float h, float s, float v) {
    const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
    const float sectorFloor = std::floor(scaled);
    // f is the position within the sector, from 0 up to 1. Across it p stays the lowest channel, q
    // falls from v to p and t rises from p to v. With h = 1/12 and s = v = 1, scaled is 0.5, so f
    // = 0.5, p = 0, t = 0.5, and sector 0 returns the orange (1, 0.5, 0).
    const float f = scaled - sectorFloor;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (static_cast<int>(sectorFloor)) {
      case 0:
        return {v, t, p};
      case 1:
        return {q, v, p};
      case 2:
        return {p, v, t};
      case 3:
        return {p, q, v};
      case 4:
        return {t, p, v};
      // The last sector, from magenta back to red: red stays at v while blue falls.
      default:
        return {v, p, q};
    }
  }

  // Parses "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nullopt for anything else.
  static std::optional<Color> FromHex(std::string_view text);

  constexpr Color32 ToColor32() const;
};

// 8-bit-per-channel colour, as stored in textures and vertex data.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
      : r(r_), g(g_), b(b_), a(a_) {}

  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  // Clamps to [0, 1] (NaN becomes 0) and rounds to the nearest step.
  static constexpr std::uint8_t ToByte(float value) {
    // Comparisons with NaN are false, so testing value > 0 first sends NaN to the 0 branch;
    // converting it to an integer would be undefined.
    const float clamped = value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
    // The cast truncates, so adding 0.5 rounds: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes
    // 255.5, which still fits as 255.
    return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
  }

  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

constexpr Color32 Color::ToColor32() const {
  return {Color32::ToByte(r), Color32::ToByte(g), Color32::ToByte(b), Color32::ToByte(a)};
}

inline std::optional<Color> Color::FromHex(std::string_view text) {
  // The length is tested first, so text[0] is not read from an empty view.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // The preset alpha of 255 remains for the seven-character form, which has no alpha digits.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    // Skips the '#' and pairs the digits: i = 1 and 2 fill byte 0, i = 7 and 8 fill byte 3.
    std::uint8_t& byte = bytes[(i - 1) / 2];
    // The first digit of a pair overwrites the byte, which also discards the preset alpha; the
    // second fills the low four bits. "8F" gives 8 << 4 = 128, then 128 | 15 = 143.
    byte = static_cast<std::uint8_t>(((i - 1) % 2 == 0) ? digit << 4 : (byte | digit));
  }
  return Color32(bytes[0], bytes[1], bytes[2], bytes[3]).ToColor();
}

}  // namespace engine
