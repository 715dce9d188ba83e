// The five digit-string operations on arbitrary operands, checked against GMP, with the
// errors the engine documents: Raznost with a longer or greater subtrahend, Muli with a
// multiplier that is not a whole number from 0 to 256, Mulm with a non-digit in mop2.
//
// Input: the first byte picks the operation by its value modulo 5, so that "A" to "E"
// are Mul16, Muli, Summa, Raznost and Mulm; op1 runs up to the first line feed, op2 is
// the rest. Operands are used as they are, so leading zeros, the empty
// text and characters that are not digits (read as 0) all occur.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "tests/fuzz/gmp_reference.h"

namespace {

using namespace zelvar;
using namespace zelvar::reference;

bool AllDigits(const std::string& s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string Describe(const char* op, const std::string& op1, const std::string& op2) {
  return std::string(op) + "(" + Show(op1) + ", " + Show(op2) + ")";
}

template <class F>
void ExpectInvalid(const std::string& what, F f) {
  try {
    const std::string got = f();
    Fail(what, "no std::invalid_argument, got " + Show(got));
  } catch (const std::invalid_argument&) {
  }
}

// Mul16 drops nothing: the final carry in front of exactly length(op1) digits.
void CheckMul16(const std::string& op1) {
  const mpz_class v = DecValue(op1) * 16;
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, op1.size());
  const mpz_class carry = v / scale;
  const mpz_class low = v % scale;
  std::string digits = low == 0 ? std::string() : low.get_str(10);
  digits.insert(0, op1.size() - digits.size(), '0');
  ExpectEq(Describe("Mul16", op1, ""), Mul16(op1), carry.get_str(10) + digits);
}

void CheckMuli(const std::string& op1, const std::string& op2) {
  const std::string what = Describe("Muli", op1, op2);
  if (op2.empty() || !AllDigits(op2) || mpz_class(op2, 10) > 256) {
    ExpectInvalid(what, [&] { return Muli(op1, op2); });
    return;
  }
  ExpectEq(what, Muli(op1, op2), DecText(DecValue(op1) * mpz_class(op2, 10)));
}

void CheckSumma(const std::string& op1, const std::string& op2) {
  ExpectEq(Describe("Summa", op1, op2), Summa(op1, op2), DecText(DecValue(op1) + DecValue(op2)));
}

void CheckRaznost(const std::string& op1, const std::string& op2) {
  const std::string what = Describe("Raznost", op1, op2);
  const mpz_class a = DecValue(op1);
  const mpz_class b = DecValue(op2);
  if (op2.size() > op1.size() || b > a) {
    ExpectInvalid(what, [&] { return Raznost(op1, op2); });
    return;
  }
  ExpectEq(what, Raznost(op1, op2), DecText(a - b));
}

void CheckMulm(const std::string& mop1, const std::string& mop2) {
  const std::string what = Describe("Mulm", mop1, mop2);
  if (!AllDigits(mop2)) {
    ExpectInvalid(what, [&] { return Mulm(mop1, mop2); });
    return;
  }
  ExpectEq(what, Mulm(mop1, mop2), DecText(DecValue(mop1) * DecValue(mop2)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t split = rest.find('\n');
  const std::string op1 = rest.substr(0, split);
  const std::string op2 = split == std::string::npos ? std::string() : rest.substr(split + 1);
  try {
    switch (data[0] % 5) {
      case 0:
        CheckMul16(op1);
        break;
      case 1:
        CheckMuli(op1, op2);
        break;
      case 2:
        CheckSumma(op1, op2);
        break;
      case 3:
        CheckRaznost(op1, op2);
        break;
      default:
        CheckMulm(op1, op2);
        break;
    }
  } catch (const std::exception& e) {
    Fail("unexpected error", std::string(e.what()) + " for " + Describe("op", op1, op2));
  }
  return 0;
}
