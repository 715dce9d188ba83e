#pragma once

// GMP as the independent reference for the engine's checks, and the one way a check
// reports a finding: print what differed and abort, so that a fuzzer keeps the input.

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace zelvar::reference {

// The value of a digit string as the engine reads it: a character that is not a digit
// counts as 0, the empty text is zero.
mpz_class DecValue(std::string_view s);

// The value of a text of hexadecimal digits in either case ("" is zero).
mpz_class HexValue(std::string_view s);

// Decimal text without leading zeros; zero is "".
std::string DecText(const mpz_class& v);

// Upper-case hexadecimal without leading zeros; zero is "0".
std::string HexText(const mpz_class& v);

// 16^50, the first number the conversion tables do not reach.
const mpz_class& Limit();

// A short, printable view of a text that may be long or binary.
std::string Show(std::string_view s);

// Prints the finding and aborts.
[[noreturn]] void Fail(std::string_view what, std::string_view detail);

// Fails unless `got` equals `want`.
void ExpectEq(std::string_view what, std::string_view got, std::string_view want);

}  // namespace zelvar::reference
