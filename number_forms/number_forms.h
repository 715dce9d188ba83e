#pragma once

// Number forms: reading a number as people write it elsewhere, writing it in the forms
// code and documents use, and telling its size. Plain text in, plain text out (UTF-8);
// no window, no arithmetic on values.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace zelvar {

// Which box a text belongs to: the decimal one or the hexadecimal one.
enum class NumberBase { Dec, Hex };

// The outcome of reading a pasted number: either the bare digits (Refusal empty) or a
// short sentence for the user that says what was not understood (Digits empty).
struct PastedNumber {
  std::string Digits;
  std::string Refusal;
  bool Accepted() const { return Refusal.empty(); }
};

// ParsePastedNumber: reads one whole number without sign from text (UTF-8) as written in
// code, logs and documents, and returns its digits exactly as written, without any mark:
// - blanks around the number are dropped: ASCII white space and the Unicode blanks
//   (no-break, thin, narrow no-break, ideographic and the like, a byte-order mark);
// - on the hexadecimal side one mark of the base: a prefix "0x", "0X", "&h", "&H" or "#",
//   or a suffix "h" or "H" right after the last digit;
// - digit separators, each alone between two digits: blank, no-break blank U+00A0, thin
//   blank U+2009, narrow no-break blank U+202F, underscore, apostrophe (also U+2019);
// - on the decimal side also comma or dot. Commas or dots, blanks and apostrophes split
//   the digits into groups of three after a first one of one to three: "1,000",
//   "1.000.000", "1 000 000" and "1'000" are read, "1,5", "1,000.5", "12,34,567", "10 20"
//   and "1'5" are not. A single comma or dot that is decimalPoint (the user's, "." or
//   ",") could make a fraction and is refused: "3.141" where it is ".", "1,000" where it
//   is ",", both where it is neither (U+066B in Arabic and Persian). Underscores group
//   freely ("1_0000"), but by three in a number that blanks or apostrophes group
//   ("1 000_000"; not "1_0 000");
// - a BigInt literal's "n": "123n" on the decimal side, "0xffn" on the hexadecimal side
//   (there "123n", without "0x", is refused as decimal);
// - on the hexadecimal side blanks split the digits into groups of one width (two or
//   more) after a first one no wider: "DE AD BE EF", "1 FFFF"; not "0x1 2". Without a
//   mark, decimal digits grouped by three ("1 234 567") are refused as a decimal number;
// - on the hexadecimal side a MAC address of three groups of four digits joined by dots
//   ("0011.2233.4455");
// - on the hexadecimal side, without a mark, groups joined by ":" or "-": bytes of two
//   digits ("de:ad:be:ef", "00-1A-2B-3C-4D-5E"), a GUID of 8-4-4-4-12 digits with or
//   without braces, an IPv6 address of eight groups of one to four digits, each group
//   read as four digits. Its short form with "::" is refused, as are eight groups of two
//   digits joined by ":", which are eight bytes or an IPv6 address, two other numbers.
// - on the hexadecimal side a byte array as C or Python writes it (ReadByteArray in
//   number_forms/machine_forms.h), read big-endian; the decimal side refuses one.
// Leading zeros are dropped (zero gives "0"), then a number of more than kLongestNumber
// significant digits is refused with its count: a box takes no more, and a cut would
// make another number. The case of letters is kept: the box's own handler cleans it.
// Anything else (no digit at all, a sign, a fraction, scientific notation, two numbers, a
// letter or another character outside the base, an invisible one named as such, the other
// base's mark, a binary literal "0b1010" on either side, groups of other widths, a text
// longer than kLongestPastedText) is refused with a sentence that names what was not
// understood.
PastedNumber ParsePastedNumber(std::string_view text, NumberBase base,
                               char32_t decimalPoint = U'.');

// The longest text Paste Number reads, in bytes of UTF-8. A longer one is refused before
// it is decoded, so that the number forms copy nothing of a huge text (fetching it from
// the clipboard is the toolkit's part); a number of 50 digits fits in it many times
// over, with all the blanks and separators the rules allow.
inline constexpr std::size_t kLongestPastedText = 64 * 1024;

// RefuseLongText: the refusal of a text longer than kLongestPastedText, for a caller that
// measures the text before it converts it to UTF-8.
PastedNumber RefuseLongText();

// RefuseNoText: the refusal of a clipboard that holds no text at all (an image only).
PastedNumber RefuseNoText();

// CopyWith0x: hex as a literal for code, "0x" + hex. The empty box means zero: "0x0".
std::string CopyWith0x(const std::string& hex);

// CopyGrouped: the digits in blank-separated groups counted from the right, four for
// hexadecimal ("1 FFFF"), three for decimal ("1 000 000"). The empty text stays empty,
// as the plain copy of an empty box does.
std::string CopyGrouped(const std::string& digits, NumberBase base);

// CopyBoth: "DEC = 0xHEX" on one line; an empty box reads as zero ("0 = 0x0").
std::string CopyBoth(const std::string& dec, const std::string& hex);

// CopyLowerCase: hex digits in lower case ("fff"), as most code and hash tools print them.
// The empty box stays empty, as its plain copy does.
std::string CopyLowerCase(const std::string& hex);

// CopyWholeBytes: hex digits with a "0" in front of an odd count, so that every two digits
// make one byte ("FFF" gives "0FFF", "0" gives "00"). The empty box stays empty.
std::string CopyWholeBytes(const std::string& hex);

// CopyBinary: the value of hex digits (either case) in binary, most significant bit first,
// without leading zeros: "FFF" gives "111111111111", zero "0". The empty box stays empty.
std::string CopyBinary(const std::string& hex);

// BitLength: the number of bits of the value of hex digits (either case, leading zeros
// allowed), from the count of significant digits and the first one: 4 per digit after
// the first, plus the first digit's own width. Zero ("" or "0") has 0 bits. A first
// significant character that is not a hexadecimal digit counts as a full digit.
unsigned long long BitLength(std::string_view hex);

// SizeText: the size of a box's number for its tooltip, for example
// "42 hex digits, 166 bits, 21 bytes" or "1 decimal digit, 4 bits, 1 byte".
// The digit count is the length of the box's own text; the bits are those of the value
// as the hexadecimal box holds it (hex), bytes the bits rounded up to whole bytes.
// An empty box has 0 digits, 0 bits and 0 bytes.
std::string SizeText(NumberBase box, const std::string& boxText, const std::string& hex);

}  // namespace zelvar
