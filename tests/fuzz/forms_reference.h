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
// - decimal: digits split by underscores anyhow, or into groups of three (the first of
//   one to three digits) by separators (blank, U+00A0, U+2009, U+202F, "_", "'",
//   U+2019), or by commas alone or dots alone, the first group not all zeros; one comma
//   only where decimalPoint is ".", one dot only where it is ","; digits split by
//   underscores alone followed by the "n" of a BigInt;
// - hexadecimal: digits, each separator alone between two of them, blanks splitting
//   groups of one width of at least two after a first one no wider; after one of "0x",
//   "0X", "&h", "&H", "#", or followed by "h" or "H", or with neither when they are not
//   decimal digits in groups of three nor "0b" before binary digits; after "0x" or "0X",
//   digits split by underscores alone followed by "n";
// - hexadecimal: a MAC address of three groups of four digits joined by ".";
// - hexadecimal without a mark: bytes of two digits joined by ":" (not eight of them) or
//   by "-"; a GUID 8-4-4-4-12 joined by "-", in braces or not; eight groups of one to
//   four digits joined by ":", not all of two, each group read as four digits;
// - hexadecimal byte arrays, big-endian: a C array {0x80, 0x7} (blanks of code between the
//   bytes, a comma after the last, a ";" after it), a Python literal b'\x80\x07' or
//   B"\x80" with two digits a byte.
std::optional<WrittenNumber> ReadWrittenNumber(std::string_view text, NumberBase base,
                                               char32_t decimalPoint);

}  // namespace zelvar::reference
