#pragma once

// Machine forms: a number as a machine holds it. Words of a fixed width, its bytes in the
// other order, its two's-complement value at a named width, and its bytes as C and Python
// write them. Plain text in, plain text out; the arithmetic is the engine's.
//
// Each copy form takes the hexadecimal box's text: digits in either case, leading zeros
// allowed, the empty text meaning zero.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "number_forms/number_forms.h"

namespace zelvar {

// The widths of the words, in hexadecimal digits: 64-, 128- and 256-bit words.
inline constexpr std::array<std::size_t, 3> kWordDigits = {16, 32, 64};

// The widths of signed values, in bits.
inline constexpr std::array<unsigned, 6> kSignedBits = {8, 16, 32, 64, 128, 256};

// CopyWord: the digits zero-padded on the left to exactly `digits` digits, in the case
// given ("FF" at 16 gives "00000000000000FF", zero sixteen "0"); nothing where the number
// has more significant digits than that.
std::optional<std::string> CopyWord(std::string_view hex, std::size_t digits);

// CopyBytesReversed: the whole bytes in the other order, as little-endian memory shows
// them. The number is first written in whole bytes without leading zero bytes ("FFF" is
// "0FFF", zero "00"): "80070005" gives "05000780", "FFF" gives "FF0F". The empty box
// stays empty, as its plain copy does.
std::string CopyBytesReversed(std::string_view hex);

// CopySigned: the number read as a two's-complement value of `bits` bits, in decimal:
// negative where the width's top bit is set ("80070005" at 32 bits is "-2147024891"),
// the plain value otherwise, zero "0"; nothing where the number is wider than `bits`.
std::optional<std::string> CopySigned(std::string_view hex, unsigned bits);

// SignedRange: "-128 to 127", the values a signed number of `bits` bits takes.
std::string SignedRange(unsigned bits);

// SignedFitsBox: whether every value of `bits` bits has an unsigned form, at most
// 2^bits - 1, of no more than kLongestNumber digits, so that ReadSignedDecimal refuses none
// of them for its length: true up to 166 bits.
bool SignedFitsBox(unsigned bits);

// ReadSignedDecimal: reads text (UTF-8) as a decimal number with or without a sign ("-",
// U+2212 or "+" in front, blanks around), the digits after the sign by Paste Number's
// rules, as a signed value of `bits` bits, and gives its unsigned form in decimal without
// leading zeros: "-2147024891" at 32 bits gives "2147942405", "-0" gives "0". Refused: a
// value outside the width's range (the sentence names the range), an unsigned form of more
// than kLongestNumber digits, and whatever Paste Number refuses in the digits.
PastedNumber ReadSignedDecimal(std::string_view text, unsigned bits, char32_t decimalPoint = U'.');

// CopyCArray: the whole bytes as a C array, "{0x80, 0x07, 0x00, 0x05}", digits in lower
// case, without leading zero bytes; zero and the empty box are "{0x00}".
std::string CopyCArray(std::string_view hex);

// CopyPythonBytes: the whole bytes as a Python bytes literal, "b'\x80\x07\x00\x05'", each
// byte as \x and two digits in lower case; zero and the empty box are "b'\x00'".
std::string CopyPythonBytes(std::string_view hex);

// ReadByteArray: for Paste Number, a text without blanks around it that is a byte array as
// CopyCArray or CopyPythonBytes writes it: a C array "{0x80, 0x7, 0x00}" (blanks and line
// breaks between the bytes, 0x or 0X and one or two digits each, a comma after the last,
// a ";" after the brace) or a Python bytes literal b'\x80\x07' (or b"", B'', each byte
// \x and two digits). Nothing where the text is neither: it starts neither with "{" and
// "0x" nor with "b'\" or "b\"\" (either case of b), so "{}" and "b'12" are left to the
// other rules. Otherwise the bytes' digits in order, big-endian as written and in the case
// given, or a refusal that names what is wrong: a mix of the two forms, an element that is
// no byte, a missing close, something after it, or the decimal box, which takes no bytes.
std::optional<PastedNumber> ReadByteArray(std::u32string_view text, NumberBase base);

}  // namespace zelvar
