/*
 * Composes numbers as text in a fixed buffer and hands the finished characters to a rich text
 * component. The SetText overloads forward to three writers, for signed, unsigned and floating
 * numbers, and each writer feeds a fresh Composer in the order postfix, number, prefix, Finish.
 * That order matters because characters are stored last first and Finish reverses them all.
 * Running out of room only sets a flag along the way; Finish checks it and then leaves the text
 * component untouched.
 */
#include "template/widgets/TMP_IntegerText.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/ui/RichText.h"

namespace {

// One composition: the text is built last character first, then reversed.
class Composer {
 public:
  // Walks the string from its end, so that the reversal in Finish restores its order.
  void AddString(std::string_view str) {
    for (size_t i = str.size(); i-- > 0;) Put(str[i]);
  }

  template <class U>
  void Unsigned(U value) {
    static_assert(std::is_unsigned_v<U>);
    // The body runs before the test so that 0 still yields one digit; 407 is stored as 7, 0, 4.
    do {
      Put(static_cast<char>('0' + value % 10));
      value /= 10;
    } while (value > 0);
  }

  // The magnitude is taken as unsigned, so the most negative value is written exactly.
  template <class S>
  void Signed(S value) {
    using U = std::make_unsigned_t<S>;
    // Negating as unsigned avoids signed overflow: for the lowest 32-bit value, 0 minus 2147483648
    // wraps to 2147483648, the true magnitude.
    const U magnitude = value < 0 ? static_cast<U>(U(0) - static_cast<U>(value)) : static_cast<U>(value);
    Unsigned(magnitude);
    if (value < 0) Put('-');
  }

  template <class F, class U>
  void Float(F number, int precision) {
    // NaN fails every ordered comparison, so without this exit it would count as saturated below
    // and print the largest integer.
    if (std::isnan(number)) {
      Put('0');
      return;
    }
    if (precision < 0) precision = 0;
    const F a = std::fabs(number);
    bool negative = number < 0;
    constexpr U kMax = std::numeric_limits<U>::max();
    // The largest U rounds up to 2^bits as F, so anything from there on saturates.
    const bool saturated = !(a < static_cast<F>(kMax));
    const U integer = saturated ? kMax : static_cast<U>(a);

    // Room for the whole fraction is claimed up front because its digits bypass the check in Put.
    // Zeros that would be dropped later still count towards the limit.
    if (charIndex_ + precision > TMP_IntegerText::kCapacity) {
      overflow_ = true;
      return;
    }
    const int start = charIndex_;
    charIndex_ += precision;
    F fraction = saturated ? F(0) : a - static_cast<F>(integer);
    int trailingZeros = 0;
    int at = charIndex_;
    // Digits come out most significant first and fill the claimed block from its top down, which
    // gives the reversed order. The zero count restarts at each nonzero digit, so it ends as the
    // length of the trailing run.
    for (int i = 0; i < precision; ++i) {
      fraction *= 10;
      int digit = static_cast<int>(fraction);
      if (digit < 0) digit = 0;
      if (digit > 9) digit = 9;
      fraction -= static_cast<F>(digit);
      arr_[--at] = static_cast<char>('0' + digit);
      trailingZeros = digit == 0 ? trailingZeros + 1 : 0;
    }
    if (trailingZeros < precision) {
      // In reversed order the trailing zeros lie lowest, so the kept digits slide down over them.
      // For 2.5 at precision 2 the block holds "05", shrinks to "5", and the result reads "2.5".
      const int kept = precision - trailingZeros;
      for (int i = 0; i < kept; ++i) arr_[start + i] = arr_[start + trailingZeros + i];
      charIndex_ = start + kept;
      Put('.');
    } else {
      // Also reached at precision 0. The claimed block is given back and no point is written, so
      // -0.001 at precision 2 becomes "0".
      charIndex_ = start;
      // A minus sign never stands before a bare 0.
      negative = negative && integer != 0;
    }
    Unsigned(integer);
    if (negative) Put('-');
  }

  void Finish(engine::RichText* text) {
    if (!text) {
      engine::Log::Error("TMP_IntegerText.SetText: no text component to write into");
      return;
    }
    // Characters may already have been dropped by now, so a partial text must not reach the
    // component.
    if (overflow_) {
      engine::Log::Error("TMP_IntegerText.SetText: the text would pass " + std::to_string(TMP_IntegerText::kCapacity) +
                         " characters; nothing is written");
      return;
    }
    for (int i = 0, j = charIndex_ - 1; i < j; ++i, --j) std::swap(arr_[i], arr_[j]);
    text->SetText(arr_, 0, charIndex_);
  }

 private:
  void Put(char c) {
    if (charIndex_ >= TMP_IntegerText::kCapacity) {
      overflow_ = true;
      return;
    }
    arr_[charIndex_++] = c;
  }

  char arr_[TMP_IntegerText::kCapacity];
  int charIndex_ = 0;
  bool overflow_ = false;
};

template <class S>
void WriteSigned(engine::RichText* text, S number, std::string_view prefix, std::string_view postfix) {
  Composer c;
  c.AddString(postfix);
  c.Signed(number);
  c.AddString(prefix);
  c.Finish(text);
}

template <class U>
void WriteUnsigned(engine::RichText* text, U number, std::string_view prefix, std::string_view postfix) {
  Composer c;
  c.AddString(postfix);
  c.Unsigned(number);
  c.AddString(prefix);
  c.Finish(text);
}

template <class F, class U>
void WriteFloat(engine::RichText* text, F number, std::string_view prefix, std::string_view postfix, int precision) {
  Composer c;
  c.AddString(postfix);
  c.Float<F, U>(number, precision);
  c.AddString(prefix);
  c.Finish(text);
}

}  // namespace

using engine::RichText;
using sv = std::string_view;

// Integers narrower than 32 bits are widened, so the digit code is needed only for 32 and 64 bits.
void TMP_IntegerText::SetText(RichText* t, int8_t n, sv p, sv q) { WriteSigned<int32_t>(t, n, p, q); }
void TMP_IntegerText::SetText(RichText* t, uint8_t n, sv p, sv q) { WriteUnsigned<uint32_t>(t, n, p, q); }
void TMP_IntegerText::SetText(RichText* t, int16_t n, sv p, sv q) { WriteSigned<int32_t>(t, n, p, q); }
void TMP_IntegerText::SetText(RichText* t, uint16_t n, sv p, sv q) { WriteUnsigned<uint32_t>(t, n, p, q); }
void TMP_IntegerText::SetText(RichText* t, int32_t n, sv p, sv q) { WriteSigned<int32_t>(t, n, p, q); }
void TMP_IntegerText::SetText(RichText* t, uint32_t n, sv p, sv q) { WriteUnsigned<uint32_t>(t, n, p, q); }
void TMP_IntegerText::SetText(RichText* t, int64_t n, sv p, sv q) { WriteSigned<int64_t>(t, n, p, q); }
void TMP_IntegerText::SetText(RichText* t, uint64_t n, sv p, sv q) { WriteUnsigned<uint64_t>(t, n, p, q); }
void TMP_IntegerText::SetText(RichText* t, float n, int precision) { WriteFloat<float, uint32_t>(t, n, {}, {}, precision); }
void TMP_IntegerText::SetText(RichText* t, float n, sv p, sv q, int precision) {
  WriteFloat<float, uint32_t>(t, n, p, q, precision);
}
void TMP_IntegerText::SetText(RichText* t, double n, int precision) { WriteFloat<double, uint64_t>(t, n, {}, {}, precision); }
void TMP_IntegerText::SetText(RichText* t, double n, sv p, sv q, int precision) {
  WriteFloat<double, uint64_t>(t, n, p, q, precision);
}
