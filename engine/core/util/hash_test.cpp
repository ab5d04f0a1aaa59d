#include "engine/core/util/Hash.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Usable where a constant is required, e.g. as a switch label.
static_assert(NameHash("a") == 0xe40c292cu);

TEST(HashTest, MatchesFnv1aReferenceValues) {
  struct Case {
    const char* text;
    std::uint32_t hash;
  };
  const Case cases[] = {
      {"", 2166136261u},
      {"a", 0xe40c292cu},
      {"foobar", 0xbf9cf968u},
      {"Player/Camera", 0x6387d7b6u},
      // Bytes above 0x7f must not be sign-extended: this is U+00E9 in UTF-8.
      {"\xc3\xa9", 0x1e9de8c1u},
  };
  for (const Case& c : cases) EXPECT_EQ(NameHash(c.text), c.hash) << '"' << c.text << '"';
}

TEST(HashTest, HashesTheWholeViewIncludingEmbeddedNul) {
  const std::string withNul("ab\0c", 4);
  EXPECT_NE(NameHash(withNul), NameHash("ab"));
  EXPECT_EQ(NameHash(std::string_view("foobarbaz", 6)), NameHash("foobar"));
}

}  // namespace
}  // namespace engine
