#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace zelvar {
namespace {

// A character that is not a digit, like a position past the end, reads as 0.
unsigned DigitAt(std::string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  const char c = s[i];
  return (c >= '0' && c <= '9') ? static_cast<unsigned>(c - '0') : 0;
}

// Appends the decimal text of a carry to a reversed buffer, so that after the final
// reverse it stands in front with all of its digits.
void AppendCarryReversed(std::string& rev, unsigned carry) {
  do {
    rev.push_back(static_cast<char>('0' + carry % 10));
    carry /= 10;
  } while (carry != 0);
}

// Removes leading "0" characters in place; an all-zero text becomes "".
void DropLeadingZeros(std::string& s) {
  const std::size_t first = s.find_first_not_of('0');
  s.erase(0, first == std::string::npos ? s.size() : first);
}

// Builds a result from its right end: `rev` holds the digits least significant first.
std::string FinishReversed(std::string& rev, bool drop_zeros) {
  std::reverse(rev.begin(), rev.end());
  if (drop_zeros) DropLeadingZeros(rev);
  return std::move(rev);
}

// Reads a multiplier text: a whole number from 0 to 256, digits only.
unsigned ParseMultiplier(const std::string& op2) {
  if (op2.empty()) throw std::invalid_argument("Muli: empty multiplier");
  unsigned m = 0;
  for (char c : op2) {
    if (c < '0' || c > '9') {
      throw std::invalid_argument("Muli: multiplier is not a whole number: \"" + op2 + "\"");
    }
    m = m * 10 + static_cast<unsigned>(c - '0');
    if (m > 256) throw std::invalid_argument("Muli: multiplier above 256: \"" + op2 + "\"");
  }
  return m;
}

// op1 * m into `out` (its capacity is reused), without leading zeros. The carry stays
// below m, so it is at most 255 for every m up to 256.
void MuliInto(std::string_view op1, unsigned m, std::string& out) {
  out.clear();
  unsigned carry = 0;
  for (std::size_t i = op1.size(); i-- > 0;) {
    const unsigned x = DigitAt(op1, i) * m + carry;
    carry = x / 10;
    out.push_back(static_cast<char>('0' + x % 10));
  }
  AppendCarryReversed(out, carry);
  std::reverse(out.begin(), out.end());
  DropLeadingZeros(out);
}

// op1 - op2 into `out`, lengths as passed; op2 is read as if padded on the left.
void RaznostInto(std::string_view op1, std::string_view op2, std::string& out) {
  const std::size_t l1 = op1.size();
  const std::size_t l2 = op2.size();
  if (l2 > l1) {
    throw std::invalid_argument("Raznost: subtrahend longer than minuend (" + std::to_string(l2) +
                                " > " + std::to_string(l1) + " characters)");
  }
  out.clear();
  const std::size_t pad = l1 - l2;
  int borrow = 0;
  for (std::size_t i = l1; i-- > 0;) {
    const int b = i >= pad ? static_cast<int>(DigitAt(op2, i - pad)) : 0;
    int d = static_cast<int>(DigitAt(op1, i)) - b - borrow;
    borrow = d < 0 ? 1 : 0;
    if (d < 0) d += 10;
    out.push_back(static_cast<char>('0' + d));
  }
  // A borrow past the first digit means op2 > op1: the ten's complement left here
  // would be a wrong difference.
  if (borrow != 0) throw std::invalid_argument("Raznost: subtrahend greater than minuend");
  std::reverse(out.begin(), out.end());
  DropLeadingZeros(out);
}

// "a is below b" for digit strings without leading zeros: shorter, or the same length
// and earlier in character-code order.
bool Below(std::string_view a, std::string_view b) {
  return a.size() < b.size() || (a.size() == b.size() && a < b);
}

// Decimal text of a small value, as the trial multipliers and digit values are passed.
const std::string& SmallText(unsigned v) {
  static const std::array<std::string, 17> kTexts = {"0", "1",  "2",  "3",  "4",  "5",
                                                     "6", "7",  "8",  "9",  "10", "11",
                                                     "12", "13", "14", "15", "16"};
  return kTexts[v];
}

}  // namespace

std::string Mul16(const std::string& op1) {
  std::string rev;
  rev.reserve(op1.size() + 2);
  unsigned carry = 0;
  for (std::size_t i = op1.size(); i-- > 0;) {
    const unsigned x = DigitAt(op1, i) * 16 + carry;
    carry = x / 10;
    rev.push_back(static_cast<char>('0' + x % 10));
  }
  AppendCarryReversed(rev, carry);
  return FinishReversed(rev, /*drop_zeros=*/false);
}

std::string Muli(const std::string& op1, const std::string& op2) {
  const unsigned m = ParseMultiplier(op2);
  std::string out;
  out.reserve(op1.size() + 3);
  MuliInto(op1, m, out);
  return out;
}

std::string Summa(std::string op1, std::string op2) {
  DropLeadingZeros(op1);
  DropLeadingZeros(op2);
  // Reading past the shorter operand's left end as 0 is the padding with zeros.
  const std::size_t n = std::max(op1.size(), op2.size());
  const std::size_t pad1 = n - op1.size();
  const std::size_t pad2 = n - op2.size();
  std::string rev;
  rev.reserve(n + 1);
  unsigned carry = 0;
  for (std::size_t i = n; i-- > 0;) {
    const unsigned a = i >= pad1 ? DigitAt(op1, i - pad1) : 0;
    const unsigned b = i >= pad2 ? DigitAt(op2, i - pad2) : 0;
    const unsigned s = a + b + carry;
    carry = s / 10;
    rev.push_back(static_cast<char>('0' + s % 10));
  }
  rev.push_back(static_cast<char>('0' + carry));
  return FinishReversed(rev, /*drop_zeros=*/true);
}

std::string Raznost(const std::string& op1, std::string op2) {
  std::string out;
  out.reserve(op1.size());
  RaznostInto(op1, op2, out);
  return out;
}

std::string Mulm(const std::string& mop1, const std::string& mop2) {
  const std::size_t n = mop2.size();
  std::string sum;
  std::string partial;
  for (std::size_t i = n; i-- > 0;) {
    partial = Muli(mop1, std::string(1, mop2[i]));
    // Shift by the digit's place value.
    partial.append(n - 1 - i, '0');
    sum = Summa(std::move(partial), std::move(sum));
  }
  DropLeadingZeros(sum);
  return sum;
}

Tables BuildTables() {
  Tables t;
  // 16^7 = 268435456 is the largest power that fits a signed 32-bit integer.
  for (int i = 0; i <= 7; ++i) {
    t.Pow16[i] = std::to_string(static_cast<std::int32_t>(std::pow(16.0, i)));
  }
  std::string running = t.Pow16[7];
  for (int i = 8; i <= 50; ++i) {
    running = Mul16(running);
    t.Pow16[i] = running;
  }
  for (int v = 0; v <= 9; ++v) t.HexDigits[v] = std::to_string(v);
  for (int v = 10; v <= 15; ++v) t.HexDigits[v] = std::string(1, static_cast<char>(v + 55));
  return t;
}

std::string ToDec(const std::string& S, const Tables& t) {
  const std::size_t L = S.size();
  if (L > 51) {
    throw std::invalid_argument("ToDec: more than 51 hexadecimal digits (" + std::to_string(L) +
                                ")");
  }
  // Terms by position, the leftmost weighted by 16^(L-1).
  std::array<std::string, 51> terms;
  for (std::size_t p = L; p-- > 0;) {
    char c = S[p];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    unsigned value;
    if (c >= 'A' && c <= 'F') {
      value = static_cast<unsigned>(c) - 55;
    } else if (c >= '0' && c <= '9') {
      value = static_cast<unsigned>(c - '0');
    } else {
      throw std::invalid_argument(std::string("ToDec: not a hexadecimal digit: '") + S[p] + "'");
    }
    terms[p] = Muli(t.Pow16[L - 1 - p], SmallText(value));
  }
  // Most significant term first, so the running total is never shorter than a term.
  std::string total;
  for (std::size_t p = 0; p < L; ++p) total = Summa(std::move(total), std::move(terms[p]));
  DropLeadingZeros(total);
  return total;
}

std::string ToHex(std::string S, const Tables& t) {
  // The comparisons below read digit strings by length, which leading zeros or other
  // characters would turn into a wrong result.
  if (!S.empty() && S[0] == '0') {
    throw std::invalid_argument("ToHex: number begins with 0: \"" + S + "\"");
  }
  if (!std::all_of(S.begin(), S.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    throw std::invalid_argument("ToHex: not a decimal digit string: \"" + S + "\"");
  }

  // Start position: the highest power of 16 that does not exceed S.
  int start = -1;
  for (int i = 1; i <= 50; ++i) {
    if (Below(S, t.Pow16[i])) {
      start = i - 1;
      break;
    }
  }
  if (start < 0) {
    throw std::out_of_range("ToHex: number of 16^50 or more (" + std::to_string(S.size()) +
                            " digits)");
  }

  std::string result;
  result.reserve(static_cast<std::size_t>(start) + 1);
  std::string trial;
  trial.reserve(64);
  std::string rest;
  rest.reserve(S.size());
  for (int n = start; n >= 0; --n) {
    const std::string& power = t.Pow16[n];
    // The largest digit whose multiple of 16^n still fits: the first trial product
    // that S is below belongs to digit + 1. It always stops by j = 16.
    unsigned digit = 0;
    for (unsigned j = 1; j <= 16; ++j) {
      MuliInto(power, j, trial);
      if (Below(S, trial)) {
        digit = j - 1;
        break;
      }
    }
    result += t.HexDigits[digit];
    RaznostInto(S, Mulm(power, SmallText(digit)), rest);
    S.swap(rest);
  }
  return result;
}

std::string CleanDec(std::string& S) {
  const std::size_t cut = S.find_first_not_of("1234567890");
  if (cut != std::string::npos) S.resize(cut);
  DropLeadingZeros(S);
  return S;
}

std::string CleanHex(std::string& S) {
  for (char& c : S) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const std::size_t cut = S.find_first_not_of("1234567890ABCDEF");
  if (cut != std::string::npos) S.resize(cut);
  DropLeadingZeros(S);
  return S;
}

}  // namespace zelvar
