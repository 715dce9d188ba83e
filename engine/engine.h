#pragma once

// The number engine's public header: whole numbers as decimal digit strings, worked one
// digit at a time; the two conversion tables, both conversions and the input cleaning.
//
// A digit string is decimal text, most significant digit first, with no sign, blank or
// separator. Operands may carry leading zeros and the empty text means zero. The digit
// strings the engine returns carry no leading zeros, so their zero is "", with two
// exceptions: Mul16 drops nothing, and ToHex writes zero as "0". Inside the arithmetic a
// character that is not a digit reads as 0. The engine keeps no state.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zelvar {

// kLongestNumber: the most characters a box keeps from one change, and so the most digits
// of a number in either base; the tables hold the powers of 16 up to 16^kLongestNumber.
inline constexpr std::size_t kLongestNumber = 50;

// HexDigitValue: the value of one hexadecimal digit character, "0"-"9" 0 to 9 and
// "A"-"F" or "a"-"f" 10 to 15; -1 for any other character or code point.
constexpr int HexDigitValue(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  return -1;
}

// HexDigitSymbol: the upper-case symbol of a digit value from 0 to 15, "0"-"9" and "A"-"F".
constexpr char HexDigitSymbol(unsigned v) { return "0123456789ABCDEF"[v]; }

// Mul16: op1 * 16 with nothing dropped: the final carry (0 to 15, with all its digits)
// followed by exactly as many digits as op1 has, so "" gives "0", "05" gives "080" and
// "7" gives "112". The result begins with "0" just when op1 is empty or begins with "0".
std::string Mul16(std::string_view op1);

// Muli: op1 * op2, where op2 is the multiplier as decimal text, a whole number from 0 to
// 256 ("7", "16", "256"). Without leading zeros; zero is "".
// Throws std::invalid_argument when op2 is not such a number (empty, a sign, a blank,
// another character, or above 256).
std::string Muli(std::string_view op1, std::string_view op2);

// Summa: op1 + op2, without leading zeros; zero is "". Operands of any length.
std::string Summa(std::string_view op1, std::string_view op2);

// Raznost: op1 - op2, without leading zeros; zero is "". Lengths count as passed, leading
// zeros included. Throws std::invalid_argument when op2 is longer than op1, or when op2
// is greater than op1 (a borrow is left after the first digit).
std::string Raznost(std::string_view op1, std::string_view op2);

// Mulm: mop1 * mop2 by long multiplication, without leading zeros; zero is "". Each digit of mop2
// goes to Muli as the multiplier, so a character of mop2 that is not a digit throws
// std::invalid_argument.
std::string Mulm(std::string_view mop1, std::string_view mop2);

// The two conversion tables, built once and only read afterwards.
// Pow16[i] is 16^i as a digit string without leading zeros (entry 50 has 61 digits).
// HexDigits[v] is the upper-case symbol of the digit value v, 0 to 15; entry 16 is "".
struct Tables {
  std::array<std::string, kLongestNumber + 1> Pow16;
  std::array<std::string, 17> HexDigits;
};

// BuildTables: fills both tables from fixed data.
Tables BuildTables();

// ToDec: hexadecimal text ("0"-"9", "A"-"F" in either case, leading zeros allowed, ""
// meaning zero) to its decimal digit string, without leading zeros ("" for zero).
// Throws std::invalid_argument for more than 51 characters or a character that is not a
// hexadecimal digit.
std::string ToDec(std::string_view S, const Tables& t);

// ToHex: a decimal digit string without leading zeros ("" meaning zero) to upper-case
// hexadecimal without leading zeros; zero gives "0".
// Throws std::invalid_argument when S holds a character other than a digit or begins
// with "0", and std::out_of_range for a number of 16^50 or more.
std::string ToHex(std::string_view S, const Tables& t);

// CleanDec: the number S begins with: S cut at its first character that is not an ASCII
// digit (truncated, not filtered), without leading zeros, so zero and a text that begins
// with no digit give "". Cleans S in place and returns the result.
std::string CleanDec(std::string& S);

// CleanHex: as CleanDec with the hexadecimal digits, once the ASCII letters of S are
// upper-cased: "0"-"9" and "A"-"F" are kept, "a"-"f" come back as "A"-"F".
std::string CleanHex(std::string& S);

}  // namespace zelvar
