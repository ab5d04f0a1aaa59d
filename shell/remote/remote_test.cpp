// The remote-value table and its readers: one number format whatever the process locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include "engine/testing/TestGame.h"
#include "shell/remote/RemoteReaders.h"

namespace shell {
namespace {

using engine::testing::TestGame;

// No row expects one of these three values as a real reading, so a result equal to a default shows
// that the fallback was taken.
constexpr const char* TextDefault = "default";
constexpr int32_t IntDefault = -99;
constexpr float FloatDefault = -0.5f;

// One stored value with the answer of each of the three getters. The answers can differ in kind:
// "1e20" is a valid float but gives the integer default, and unreadable text is still returned
// unchanged as text.
struct Row {
  const char* name;
  std::optional<RemoteValue> stored;  // absent: the key is not in the table
  std::string text;
  int32_t integer;
  float real;
};

const Row Rows[] = {
    {"absent", std::nullopt, TextDefault, IntDefault, FloatDefault},
    {"empty", std::string(""), "", IntDefault, FloatDefault},
    {"spaced", std::string(" 42 "), " 42 ", 42, 42.0f},
    {"negative", std::string("-7"), "-7", -7, -7.0f},
    {"plus", std::string("+7"), "+7", 7, 7.0f},
    {"half down to even", std::string("2.5"), "2.5", 2, 2.5f},
    {"half up to even", std::string("3.5"), "3.5", 4, 3.5f},
    {"exponent", std::string("1e3"), "1e3", 1000, 1000.0f},
    {"group comma", std::string("1,000"), "1,000", 1000, 1000.0f},
    {"double comma", std::string("1,,0"), "1,,0", IntDefault, FloatDefault},
    {"letters", std::string("abc"), "abc", IntDefault, FloatDefault},
    {"beyond int32 (float)", std::string("1e20"), "1e20", IntDefault, 1e20f},
    {"beyond int32 (integer)", std::string("2147483648"), "2147483648", IntDefault, 2147483648.0f},
    {"nan", std::string("nan"), "nan", IntDefault, FloatDefault},
    {"inf", std::string("inf"), "inf", IntDefault, FloatDefault},
    {"hex", std::string("0x10"), "0x10", IntDefault, FloatDefault},
    {"stored int", int32_t{7}, "7", 7, 7.0f},
    {"stored float", 2.5f, "2.5", 2, 2.5f},
};

// A few more texts of the same format, beyond the table above.
const Row MoreRows[] = {
    {"int32 max", std::string("2147483647"), "2147483647", 2147483647, 2147483647.0f},
    {"int32 min", std::string("-2147483648"), "-2147483648", std::numeric_limits<int32_t>::min(), -2147483648.0f},
    {"negative half", std::string("-2.5"), "-2.5", -2, -2.5f},
    {"grouped with fraction", std::string("\t1,234.5\n"), "\t1,234.5\n", 1234, 1234.5f},
    {"comma as decimal mark", std::string("2,5"), "2,5", 25, 25.0f},
    {"comma in the fraction", std::string("0.1,5"), "0.1,5", IntDefault, FloatDefault},
    {"leading comma", std::string(",5"), ",5", IntDefault, FloatDefault},
    {"trailing comma", std::string("5,"), "5,", IntDefault, FloatDefault},
    {"bare mark", std::string("."), ".", IntDefault, FloatDefault},
    {"sign only", std::string("-"), "-", IntDefault, FloatDefault},
    {"two signs", std::string("+-1"), "+-1", IntDefault, FloatDefault},
    {"space after sign", std::string("- 1"), "- 1", IntDefault, FloatDefault},
    {"open exponent", std::string("1e"), "1e", IntDefault, FloatDefault},
    {"float overflow", std::string("1e39"), "1e39", IntDefault, FloatDefault},
    {"tiny", std::string("1e-60"), "1e-60", 0, 0.0f},
    {"infinity", std::string("Infinity"), "Infinity", IntDefault, FloatDefault},
    {"stored float beyond int32", 3e9f, "3e+09", IntDefault, 3e9f},
    {"stored non-finite float", std::numeric_limits<float>::infinity(), "inf", IntDefault, FloatDefault},
    {"stored negative int", int32_t{-5}, "-5", -5, -5.0f},
    {"stored fraction", 0.1f, "0.1", 0, 0.1f},
};

// Stores each row under the same key and reads it back through the getters that use the current
// world. The TestGame must exist before Current() is called, since the table belongs to its world.
void CheckRows(const Row* rows, size_t count) {
  TestGame game;
  for (size_t i = 0; i < count; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    RemoteConfigs& table = RemoteConfigs::Current();
    // Without this, the value of the row before would remain when a row stores nothing.
    table.Clear();
    if (row.stored) table.Set("key", *row.stored);
    EXPECT_EQ(GetRemoteValue("key", TextDefault), row.text);
    EXPECT_EQ(GetRemoteIntValue("key", IntDefault), row.integer);
    // The comparison is exact, with no tolerance, so the float must be the nearest one to the
    // text.
    EXPECT_EQ(GetRemoteFloatValue("key", FloatDefault), row.real);
  }
}

// Run by each of the three locale tests with the same expected values, which is how they show that
// the locale has no influence.
void CheckAllRows() {
  CheckRows(Rows, std::size(Rows));
  CheckRows(MoreRows, std::size(MoreRows));
}

// A decimal comma and a point between groups, as many locales write numbers.
struct CommaNumpunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3 asks for groups of three digits; it is a number, not the text "3".
  std::string do_grouping() const override { return "\3"; }
};

// Puts back the C++ global locale and LC_NUMERIC.
class LocaleScope {
 public:
  // The C library may reuse the buffer that setlocale returns, so the name is copied into a
  // std::string at once.
  LocaleScope() : cpp_(std::locale()), numeric_(std::setlocale(LC_NUMERIC, nullptr)) {}
  ~LocaleScope() {
    // Installing a named C++ locale also sets the C locale, so LC_NUMERIC has to be restored after
    // it, not before.
    std::locale::global(cpp_);
    std::setlocale(LC_NUMERIC, numeric_.c_str());
  }

 private:
  std::locale cpp_;
  std::string numeric_;
};

// An installed locale whose C number format has a decimal comma; null when there is none.
const char* FindCommaLocale() {
  // Locale names differ between systems, so several spellings are tried and the first that works
  // is used.
  static const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                      "nl_NL.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "ru_RU.UTF-8", "pt_BR.UTF-8"};
  std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const char* found = nullptr;
  for (const char* name : names) {
    // setlocale returns null for a locale that is not installed and then changes nothing. The
    // decimal mark is checked as well, since a name alone does not prove the format.
    if (std::setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',') {
      found = name;
      break;
    }
  }
  // The search switches LC_NUMERIC as it goes, so the former setting is put back whether or not a
  // name was found.
  std::setlocale(LC_NUMERIC, saved.c_str());
  return found;
}

TEST(RemoteReaders, TableInTheClassicLocale) {
  LocaleScope scope;
  std::locale::global(std::locale::classic());
  std::setlocale(LC_NUMERIC, "C");
  CheckAllRows();
}

TEST(RemoteReaders, TableUnderACommaDecimalCppGlobalLocale) {
  LocaleScope scope;
  // The new locale takes ownership of the facet and deletes it when the last locale using it is
  // gone.
  std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
  std::ostringstream written;
  written << 2.5;
  // Proves that the setup works. If the comma locale had not taken effect, the rows would pass
  // without testing anything new.
  ASSERT_EQ(written.str(), "2,5") << "the comma locale is in effect for streams";
  CheckAllRows();
}

TEST(RemoteReaders, TableUnderACommaDecimalLcNumeric) {
  const char* name = FindCommaLocale();
  // Leaves the test before a locale is changed, so a machine without such a locale reports a skip
  // and not a failure.
  if (!name) GTEST_SKIP() << "no comma-decimal locale installed (see `locale -a`)";
  LocaleScope scope;
  std::locale::global(std::locale(std::locale(name), new CommaNumpunct));
  // A locale combined with an own facet has no name, so installing it cannot be relied on to set
  // the C locale. LC_NUMERIC is therefore set separately.
  std::setlocale(LC_NUMERIC, name);
  ASSERT_EQ(std::strtod("2,5", nullptr), 2.5) << "the C number format reads a decimal comma";
  CheckAllRows();
}

// These readers return an empty optional where the getters would give a default. "1.0" and "1e3"
// are refused as integers, while ".5" and "5." are complete floats with digits on one side of the
// mark.
TEST(RemoteReaders, StrictReaders) {
  const std::pair<const char*, std::optional<int32_t>> ints[] = {
      {"15", 15},           {" -15 ", -15},     {"+0", 0},       {"1,500", 1500},  {"1.0", std::nullopt},
      {"1e3", std::nullopt}, {"", std::nullopt}, {"x1", std::nullopt}, {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt}, {"0x1", std::nullopt},
  };
  for (auto [text, value] : ints) EXPECT_EQ(ParseRemoteInt(text), value) << text;
  const std::pair<const char*, std::optional<float>> floats[] = {
      {"15", 15.0f}, {".5", 0.5f}, {"5.", 5.0f}, {"-1.25e-1", -0.125f}, {"1E+2", 100.0f},
      {"1e40", std::nullopt}, {"nan", std::nullopt}, {"1.2.3", std::nullopt}, {"1 2", std::nullopt},
  };
  for (auto [text, value] : floats) EXPECT_EQ(ParseRemoteFloat(text), value) << text;
  // 1e300 is too large for a float but fits a double, and 1e400 fits neither.
  EXPECT_EQ(ParseRemoteNumber("1e300"), 1e300);
  EXPECT_EQ(ParseRemoteNumber("1e400"), std::nullopt);
}

// The range applies to the rounded value. 2147483647.4 rounds down to the maximum and is kept,
// while 2147483647.5 ties up to 2147483648 and is refused. At the other end, -2147483648.5 ties to
// the even -2147483648, which is still in range.
TEST(RemoteReaders, HalfToEvenRoundingAndRange) {
  const std::pair<double, std::optional<int32_t>> cases[] = {
      {0.5, 0},   {1.5, 2},   {-0.5, 0},   {-1.5, -2},  {2.4999, 2}, {2.5001, 3},
      {2147483647.4, 2147483647}, {2147483647.5, std::nullopt}, {-2147483648.5, std::numeric_limits<int32_t>::min()},
      {-2147483649.0, std::nullopt}, {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (auto [value, rounded] : cases) EXPECT_EQ(RoundToInt32(value), rounded) << value;
}

TEST(RemoteReaders, TableIsPerWorldAndResettable) {
  {
    TestGame game;
    RemoteConfigs::Current().Set("a", std::string("1"));
    RemoteConfigs::Current().Set("a", int32_t{2});
    // The second Set replaced the text with an int under the same key, so there is one entry, and
    // the type may change with it.
    EXPECT_EQ(RemoteConfigs::Current().Size(), 1u);
    EXPECT_EQ(GetRemoteIntValue("a", 0), 2);
    RemoteConfigs::Current().Remove("a");
    EXPECT_FALSE(RemoteConfigs::Current().Contains("a"));
    RemoteConfigs::Current().Set("b", 1.5f);
    RemoteConfigs::Current().Clear();
    EXPECT_EQ(RemoteConfigs::Current().Size(), 0u);
    // Left in the table on purpose: the world ends at the brace, and the next one must not find
    // it.
    RemoteConfigs::Current().Set("c", std::string("x"));
  }
  TestGame game;
  EXPECT_EQ(GetRemoteValue("c", "none"), "none");
}

}  // namespace
}  // namespace shell
