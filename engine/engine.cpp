// The number engine: the digit loops of the five operations, the conversion tables, both
// conversions and the input cleaning.
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace zelvar {
namespace {

// Every digit loop below runs from the least significant digit to the most and writes
// each digit of its result at its final place in a string sized once, so that no digit
// moves while the number grows; the front the result does not fill, and its leading
// zeros, are cut off at the end.

// The value of a character as a digit: "0"-"9" read as 0-9, every other character as 0.
unsigned DigitValue(char c) {
  const unsigned d = static_cast<unsigned char>(c) - unsigned{'0'};
  return d <= 9 ? d : 0;
}

// The digit step of a product: x mod 10 is the digit written, x div 10 the carry returned
// for the next position.
unsigned PutDigit(char& out, unsigned x) {
  out = static_cast<char>('0' + x % 10);
  return x / 10;
}

// The digit step of a sum, two digits and a carry, so below 20: the same step as a
// product's, with the carry 0 or 1 taken by a comparison.
unsigned PutSum(char& out, unsigned s) {
  const unsigned carry = s >= 10 ? 1 : 0;
  out = static_cast<char>('0' + s - carry * 10);
  return carry;
}

// The digit step of a difference: the digit of x - y, with ten borrowed from the next
// position when y is the greater; returns that borrow, 0 or 1.
unsigned PutDifference(char& out, unsigned x, unsigned y) {
  const unsigned borrow = x < y ? 1 : 0;
  out = static_cast<char>('0' + x + borrow * 10 - y);
  return borrow;
}

// r[0, n) := a[0, n) + b[0, n) + carry; returns the carry out of r[0].
unsigned AddN(char* r, const char* a, const char* b, std::size_t n, unsigned carry) {
  for (std::size_t i = n; i-- > 0;) {
    const unsigned digits = DigitValue(a[i]) + DigitValue(b[i]);
    carry = PutSum(r[i], digits + carry);
  }
  return carry;
}

// r[0, n) := a[0, n) + carry; returns the carry out of r[0].
unsigned Add1(char* r, const char* a, std::size_t n, unsigned carry) {
  for (std::size_t i = n; i-- > 0;) carry = PutSum(r[i], DigitValue(a[i]) + carry);
  return carry;
}

// r[0, n) := a[0, n) - b[0, n) - borrow; returns the borrow out of r[0].
unsigned SubN(char* r, const char* a, const char* b, std::size_t n, unsigned borrow) {
  for (std::size_t i = n; i-- > 0;) {
    borrow = PutDifference(r[i], DigitValue(a[i]), DigitValue(b[i]) + borrow);
  }
  return borrow;
}

// r[0, n) := a[0, n) - borrow; returns the borrow out of r[0].
unsigned Sub1(char* r, const char* a, std::size_t n, unsigned borrow) {
  for (std::size_t i = n; i-- > 0;) borrow = PutDifference(r[i], DigitValue(a[i]), borrow);
  return borrow;
}

// The digits of op1 * m, written into room and returned as a view of it: the final carry
// with all of its digits, at least one, then exactly as many digits as op1 has, so
// leading zeros are kept. The carry stays below m, so three digits hold it for every m
// up to 256. ToHex passes the same room to all of its trial products.
std::string_view MulDigits(std::string& room, std::string_view op1, unsigned m) {
  const std::size_t n = op1.size();
  room.resize(n + 3);
  char* const r = room.data();
  unsigned carry = 0;
  for (std::size_t i = n; i-- > 0;) carry = PutDigit(r[i + 3], DigitValue(op1[i]) * m + carry);
  std::size_t front = 3;
  do {
    carry = PutDigit(r[--front], carry);
  } while (carry != 0);
  return std::string_view(r + front, n + 3 - front);
}

// s without its leading zeros; an all-zero text gives the empty view at its end.
std::string_view DropLeadingZeros(std::string_view s) {
  while (!s.empty() && s.front() == '0') s.remove_prefix(1);
  return s;
}

// r cut to its end part `kept`, a view into r; r's own storage is handed on.
std::string Cut(std::string& r, std::string_view kept) {
  r.erase(0, static_cast<std::size_t>(kept.data() - r.data()));
  return std::move(r);
}

// Reads a multiplier text: a whole number from 0 to 256, digits only.
unsigned ParseMultiplier(std::string_view op2) {
  if (op2.empty()) throw std::invalid_argument("Muli: empty multiplier");
  unsigned m = 0;
  for (char c : op2) {
    if (c < '0' || c > '9') {
      throw std::invalid_argument("Muli: multiplier is not a whole number: \"" + std::string(op2) +
                                  "\"");
    }
    m = m * 10 + static_cast<unsigned>(c - '0');
    if (m > 256) {
      throw std::invalid_argument("Muli: multiplier above 256: \"" + std::string(op2) + "\"");
    }
  }
  return m;
}

// The decimal text of a digit value or trial multiplier, 0 to 16, as the conversions pass it.
std::string_view SmallText(unsigned v) {
  static constexpr std::string_view kTexts[] = {"0", "1",  "2",  "3",  "4",  "5",  "6",  "7", "8",
                                                "9", "10", "11", "12", "13", "14", "15", "16"};
  return kTexts[v];
}

// "a is below b" for digit strings without leading zeros: shorter, or the same length and
// earlier in character-code order.
bool Below(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return a[i] < b[i];
  }
  return false;
}

// The cleaning both boxes share: S is cut at its first character not in `allowed` and
// loses its leading zeros.
std::string Clean(std::string& S, std::string_view allowed) {
  S.resize(std::min(S.size(), S.find_first_not_of(allowed)));
  S.erase(0, S.find_first_not_of('0'));
  return S;
}

}  // namespace

std::string Mul16(std::string_view op1) {
  std::string r;
  return Cut(r, MulDigits(r, op1, 16));
}

std::string Muli(std::string_view op1, std::string_view op2) {
  std::string r;
  return Cut(r, DropLeadingZeros(MulDigits(r, op1, ParseMultiplier(op2))));
}

std::string Summa(std::string_view op1, std::string_view op2) {
  // Without their leading zeros, the shorter operand reads as padded on the left with
  // zeros: its digits are added to the longer one's last ones, and the carry runs on
  // through the longer one's first ones.
  op1 = DropLeadingZeros(op1);
  op2 = DropLeadingZeros(op2);
  if (op1.size() < op2.size()) std::swap(op1, op2);
  const std::size_t n = op1.size();
  const std::size_t k = op2.size();
  std::string r(n + 1, '0');
  unsigned carry = AddN(r.data() + 1 + n - k, op1.data() + n - k, op2.data(), k, 0);
  carry = Add1(r.data() + 1, op1.data(), n - k, carry);
  PutSum(r[0], carry);
  return Cut(r, DropLeadingZeros(r));
}

std::string Raznost(std::string_view op1, std::string_view op2) {
  if (op2.size() > op1.size()) {
    throw std::invalid_argument("Raznost: subtrahend longer than minuend (" +
                                std::to_string(op2.size()) + " > " + std::to_string(op1.size()) +
                                " characters)");
  }
  // op2 reads as padded on the left with zeros to the length of op1: its digits are
  // taken from op1's last ones, and the borrow runs on through op1's first ones.
  const std::size_t n = op1.size();
  const std::size_t k = op2.size();
  std::string r(n, '0');
  unsigned borrow = SubN(r.data() + n - k, op1.data() + n - k, op2.data(), k, 0);
  borrow = Sub1(r.data(), op1.data(), n - k, borrow);
  // A borrow past the first digit means op2 > op1: the ten's complement left here would be
  // a wrong difference.
  if (borrow != 0) throw std::invalid_argument("Raznost: subtrahend greater than minuend");
  return Cut(r, DropLeadingZeros(r));
}

std::string Mulm(std::string_view mop1, std::string_view mop2) {
  // From the last digit of mop2 to its first: Muli's partial product of that digit,
  // shifted by the digit's place value, is added to the running sum.
  const std::size_t n = mop2.size();
  std::string sum;
  for (std::size_t i = n; i-- > 0;) {
    std::string partial = Muli(mop1, mop2.substr(i, 1));
    partial.append(n - 1 - i, '0');
    sum = Summa(partial, sum);
  }
  return sum;
}

Tables BuildTables() {
  Tables t;
  // 16^7 = 268435456 is the largest power that fits a signed 32-bit integer.
  for (int i = 0; i <= 7; ++i) {
    t.Pow16[i] = std::to_string(static_cast<std::int32_t>(std::pow(16.0, i)));
  }
  std::string running = t.Pow16[7];
  for (std::size_t i = 8; i <= kLongestNumber; ++i) {
    running = Mul16(running);
    t.Pow16[i] = running;
  }
  for (unsigned v = 0; v <= 15; ++v) t.HexDigits[v] = std::string(1, HexDigitSymbol(v));
  return t;
}

std::string ToDec(std::string_view S, const Tables& t) {
  const std::size_t L = S.size();
  // One power of 16 per position: the table's size is the longest text.
  if (L > t.Pow16.size()) {
    throw std::invalid_argument("ToDec: more than " + std::to_string(t.Pow16.size()) +
                                " hexadecimal digits (" + std::to_string(L) + ")");
  }
  // The term of the character at position p, counted from 1 at the left, goes to slot p:
  // Muli of its power of 16, the rightmost weighted by 16^0, and its digit value.
  std::array<std::string, kLongestNumber + 2> terms;
  for (std::size_t p = L; p >= 1; --p) {
    const int value = HexDigitValue(S[p - 1]);
    if (value < 0) {
      throw std::invalid_argument(std::string("ToDec: not a hexadecimal digit: '") + S[p - 1] +
                                  "'");
    }
    terms[p] = Muli(t.Pow16[L - p], SmallText(static_cast<unsigned>(value)));
  }
  // Most significant term first, so the running total is never shorter than a term.
  std::string total;
  for (std::size_t p = 1; p <= L; ++p) total = Summa(total, terms[p]);
  return total;
}

std::string ToHex(std::string_view S, const Tables& t) {
  // The comparisons below read digit strings by length, which leading zeros or other
  // characters would turn into a wrong result.
  if (!S.empty() && S[0] == '0') {
    throw std::invalid_argument("ToHex: number begins with 0: \"" + std::string(S) + "\"");
  }
  if (!std::all_of(S.begin(), S.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    throw std::invalid_argument("ToHex: not a decimal digit string: \"" + std::string(S) + "\"");
  }

  // Start position: the highest power of 16 that does not exceed S.
  int start = -1;
  for (std::size_t i = 1; i <= kLongestNumber; ++i) {
    if (Below(S, t.Pow16[i])) {
      start = static_cast<int>(i) - 1;
      break;
    }
  }
  if (start < 0) {
    throw std::out_of_range("ToHex: number of 16^50 or more (" + std::to_string(S.size()) +
                            " digits)");
  }

  // The remainder; every difference Raznost returns is again without leading zeros.
  std::string rest(S);
  std::string result;
  result.reserve(static_cast<std::size_t>(start) + 1);
  std::string trial;
  for (int n = start; n >= 0; --n) {
    const std::string& power = t.Pow16[n];
    // The largest digit whose multiple of 16^n still fits: the first trial product that
    // the remainder is below belongs to digit + 1. Sixteen times 16^n is 16^(n + 1), which
    // the remainder is below, so the trial stops by j = 16.
    unsigned digit = 0;
    for (unsigned j = 1; j <= 16; ++j) {
      if (Below(rest, DropLeadingZeros(MulDigits(trial, power, j)))) {
        digit = j - 1;
        break;
      }
    }
    result += t.HexDigits[digit];
    rest = Raznost(rest, Mulm(power, SmallText(digit)));
  }
  return result;
}

std::string CleanDec(std::string& S) { return Clean(S, "1234567890"); }

std::string CleanHex(std::string& S) {
  for (char& c : S) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return Clean(S, "1234567890ABCDEF");
}

}  // namespace zelvar
