#pragma once

// A second reading of pasted numbers for the fuzz checks, written apart from the number
// forms: a table of the accepted forms as regular expressions over the UTF-8 bytes, and
// GMP for the value.

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "number_forms/number_forms.h"

namespace zelvar::reference {

// The number a text writes, for the box of base.
struct WrittenNumber {
  mpz_class value;
  // Without leading zeros; zero has none.
  std::size_t significantDigits = 0;
};

// The number that text writes in one of the forms Paste Number accepts, whatever its
// length, or nothing when the text is no such form:
// - blanks around it (ASCII white space, U+0085, U+00A0, U+1680, U+2000 to U+200B,
//   U+2028, U+2029, U+202F, U+205F, U+3000, U+FEFF);
// - digits, each separator (blank, U+00A0, U+2009, U+202F, "_", "'", U+2019) alone
//   between two of them;
// - hexadecimal: after one of "0x", "0X", "&h", "&H", "#", or followed by "h" or "H";
// - decimal: also groups of three split by commas alone or by dots alone, the first group
//   of one to three digits and not all zeros.
std::optional<WrittenNumber> ReadWrittenNumber(std::string_view text, NumberBase base);

}  // namespace zelvar::reference
