/*
 * Draws 128 random bits as two 64-bit halves, overwrites the version and variant bits, and prints
 * the halves as hexadecimal groups of 8, 4, 4, 4 and 12 digits.
 */
#include "sdk/config/Guid.h"

#include <cstdint>
#include <random>

namespace zorvat {

std::string NewGuid() {
  std::random_device device;
  std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device());
  uint64_t high = generator();
  uint64_t low = generator();
  high = (high & ~0xF000ULL) | 0x4000ULL;                       // version 4
  low = (low & ~(0xC000ULL << 48)) | (0x8000ULL << 48);         // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  auto put = [&](uint64_t value, int fromNibble, int count) {
    // Nibble 15 is the top four bits, so put(high, 7, 4) prints bits 31 down to 16.
    for (int i = 0; i < count; ++i) out += kHex[(value >> (4 * (fromNibble - i))) & 0xF];
  };
  put(high, 15, 8);
  out += '-';
  put(high, 7, 4);
  out += '-';
  put(high, 3, 4);
  out += '-';
  put(low, 15, 4);
  out += '-';
  put(low, 11, 12);
  return out;
}

}  // namespace zorvat
