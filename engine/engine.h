#pragma once

// The number engine: whole numbers as decimal digit strings, one digit at a time.
//
// A digit string is decimal text, most significant digit first, with no sign, blank or
// separator. Operands may carry leading zeros and the empty text means zero; every
// result except Mul16's carries no leading zeros, so zero comes back as "". Inside the
// arithmetic a character that is not a digit reads as 0. The engine keeps no state.

#include <array>
#include <string>
#include <string_view>

namespace zelvar {

// Mul16: op1 * 16. Nothing is dropped: the final carry (0 to 15, written with all its
// digits) stands in front of the digits, so "" gives "0", "05" gives "080", "07" gives "112".
std::string Mul16(std::string_view op1);

// Muli: op1 * op2, where op2 is the multiplier as decimal text, a whole number from 0 to
// 256 ("7", "16", "256"). Result without leading zeros.
// Throws std::invalid_argument when op2 is not such a number (empty, a sign, a blank,
// another character, or above 256).
std::string Muli(std::string_view op1, std::string_view op2);

// Summa: op1 + op2, without leading zeros. Operands of any length.
std::string Summa(std::string_view op1, std::string_view op2);

// Raznost: op1 - op2, without leading zeros. Lengths count as passed, leading zeros
// included. Throws std::invalid_argument when op2 is longer than op1, or when op2 is
// greater than op1 (a borrow is left after the first digit).
std::string Raznost(std::string_view op1, std::string_view op2);

// Mulm: mop1 * mop2 by long multiplication, without leading zeros. Each digit of mop2
// goes to Muli as the multiplier, so a character of mop2 that is not a digit throws
// std::invalid_argument.
std::string Mulm(std::string_view mop1, std::string_view mop2);

// The two conversion tables, built once and only read afterwards.
// Pow16[i] is 16^i as a digit string without leading zeros (entry 50 has 61 digits).
// HexDigits[v] is the upper-case symbol of the digit value v, 0 to 15; entry 16 is "".
struct Tables {
  std::array<std::string, 51> Pow16;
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

// CleanDec: cuts S at its first character that is not an ASCII digit (truncation, not
// filtering), then drops leading zeros. Cleans S in place and returns the result.
std::string CleanDec(std::string& S);

// CleanHex: upper-cases the ASCII letters of S, then cleans as CleanDec with the digits
// "0"-"9" and "A"-"F". Cleans S in place and returns the result.
std::string CleanHex(std::string& S);

}  // namespace zelvar
