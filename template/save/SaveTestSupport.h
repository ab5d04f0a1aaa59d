#pragma once
// Helpers for the save tests: hand assembly of stream bytes and a throw-away data folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace save_testing {

// Little-endian fields and length-prefixed strings, written out by hand.
struct Bytes {
  std::vector<uint8_t> b;
  Bytes& U8(uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Bytes& I32(int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Bytes& I64(int64_t v) {
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    return *this;
  }
  // Any length: seven bits of it per byte, low groups first.
  Bytes& LongS(std::string_view s) {
    for (size_t n = s.size();; n >>= 7) {
      b.push_back(static_cast<uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
      if (n < 0x80) break;
    }
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // Only for strings under 128 bytes: one length byte.
  Bytes& S(std::string_view s) {
    b.push_back(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
};

// A fresh folder, removed with everything in it at scope end.
struct TempFolder {
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brisko-save-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  std::string File(std::string_view name) const { return (std::filesystem::path(path) / name).string(); }
  std::string path;
};

}  // namespace save_testing
