#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace zelvar {
namespace {

// Every digit loop below writes its result into a string sized once, from the right end:
// the least significant digit first, each further one in front of the last, so that no
// digit moves while the number grows. At the end, leading zeros and the room the final
// carry did not need are cut off the front.

// The value of a character as a digit: "0"-"9" read as 0-9, every other character as 0.
unsigned DigitValue(char c) {
  const unsigned d = static_cast<unsigned char>(c) - unsigned{'0'};
  return d <= 9 ? d : 0;
}

char DigitChar(unsigned d) { return static_cast<char>('0' + d); }

// Writes a carry's decimal text, all of its digits, in front of `front`; returns the new front.
char* PutCarry(char* front, unsigned carry) {
  do {
    *--front = DigitChar(carry % 10);
    carry /= 10;
  } while (carry != 0);
  return front;
}

// s without its leading zeros; an all-zero text gives the empty view at its end.
std::string_view DropLeadingZeros(std::string_view s) {
  while (!s.empty() && s.front() == '0') s.remove_prefix(1);
  return s;
}

// The digits of r from `front` to its end, without leading zeros: the front is cut off.
std::string Keep(std::string& r, const char* front) {
  const char* const end = r.data() + r.size();
  while (front < end && *front == '0') ++front;
  r.erase(0, static_cast<std::size_t>(front - r.data()));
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

// op1 * m, written into `room`; returns the product without leading zeros, a view into
// room. The carry stays below m, so for every m up to 256 it takes at most three digits.
// ToHex passes the same room to all of its trial products.
std::string_view MuliInto(std::string& room, std::string_view op1, unsigned m) {
  room.resize(op1.size() + 3);
  char* const end = room.data() + room.size();
  char* front = end;
  unsigned carry = 0;
  for (const char* a = op1.data() + op1.size(); a != op1.data();) {
    const unsigned x = DigitValue(*--a) * m + carry;
    carry = x / 10;
    *--front = DigitChar(x - carry * 10);
  }
  front = PutCarry(front, carry);
  return DropLeadingZeros(std::string_view(front, static_cast<std::size_t>(end - front)));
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

}  // namespace

std::string Mul16(std::string_view op1) {
  std::string r(op1.size() + 2, '0');
  char* front = r.data() + r.size();
  unsigned carry = 0;
  for (const char* a = op1.data() + op1.size(); a != op1.data();) {
    const unsigned x = DigitValue(*--a) * 16 + carry;
    carry = x / 10;
    *--front = DigitChar(x - carry * 10);
  }
  front = PutCarry(front, carry);
  // Nothing is dropped: a leading zero of op1 stays one in front of the result.
  r.erase(0, static_cast<std::size_t>(front - r.data()));
  return r;
}

std::string Muli(std::string_view op1, std::string_view op2) {
  std::string r;
  const std::string_view product = MuliInto(r, op1, ParseMultiplier(op2));
  return Keep(r, product.data());
}

std::string Summa(std::string_view op1, std::string_view op2) {
  // Without their leading zeros, the shorter operand reads as padded on the left with
  // zeros: past its digits, only the longer one's remain.
  op1 = DropLeadingZeros(op1);
  op2 = DropLeadingZeros(op2);
  if (op1.size() < op2.size()) std::swap(op1, op2);
  std::string r(op1.size() + 1, '0');
  char* front = r.data() + r.size();
  unsigned carry = 0;
  const char* a = op1.data() + op1.size();
  for (const char* b = op2.data() + op2.size(); b != op2.data();) {
    // t is the digit sum plus 6, which reaches 16 exactly when the sum reaches 10: the
    // carry is one shift away from it.
    const unsigned t = DigitValue(*--a) + DigitValue(*--b) + 6 + carry;
    carry = t >> 4;
    *--front = DigitChar(t - 6 - carry * 10);
  }
  // The carry runs on through the longer operand's digits while it lasts; the rest are
  // its digits as they stand.
  while (a != op1.data() && carry != 0) {
    const unsigned s = DigitValue(*--a) + carry;
    carry = s >= 10 ? 1 : 0;
    *--front = DigitChar(s - carry * 10);
  }
  while (a != op1.data()) *--front = DigitChar(DigitValue(*--a));
  *--front = DigitChar(carry);
  return Keep(r, front);
}

std::string Raznost(std::string_view op1, std::string_view op2) {
  if (op2.size() > op1.size()) {
    throw std::invalid_argument("Raznost: subtrahend longer than minuend (" +
                                std::to_string(op2.size()) + " > " + std::to_string(op1.size()) +
                                " characters)");
  }
  // op2 reads as padded on the left with zeros to the length of op1.
  std::string r(op1.size(), '0');
  char* front = r.data() + r.size();
  unsigned borrow = 0;
  const char* a = op1.data() + op1.size();
  for (const char* b = op2.data() + op2.size(); b != op2.data();) {
    const unsigned x = DigitValue(*--a);
    const unsigned y = DigitValue(*--b) + borrow;
    borrow = x < y ? 1 : 0;
    *--front = DigitChar(x + borrow * 10 - y);
  }
  while (a != op1.data()) {
    const unsigned x = DigitValue(*--a);
    const unsigned y = borrow;
    borrow = x < y ? 1 : 0;
    *--front = DigitChar(x + borrow * 10 - y);
  }
  // A borrow past the first digit means op2 > op1: the ten's complement left here would be
  // a wrong difference.
  if (borrow != 0) throw std::invalid_argument("Raznost: subtrahend greater than minuend");
  return Keep(r, front);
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
  for (int i = 8; i <= 50; ++i) {
    running = Mul16(running);
    t.Pow16[i] = running;
  }
  for (int v = 0; v <= 9; ++v) t.HexDigits[v] = std::to_string(v);
  for (int v = 10; v <= 15; ++v) t.HexDigits[v] = std::string(1, static_cast<char>(v + 55));
  return t;
}

std::string ToDec(std::string_view S, const Tables& t) {
  const std::size_t L = S.size();
  if (L > 51) {
    throw std::invalid_argument("ToDec: more than 51 hexadecimal digits (" + std::to_string(L) +
                                ")");
  }
  // The term of the character at position p, counted from 1 at the left, goes to slot p:
  // Muli of its power of 16, the rightmost weighted by 16^0, and its digit value.
  std::array<std::string, 52> terms;
  for (std::size_t p = L; p >= 1; --p) {
    char c = S[p - 1];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    unsigned value = 0;
    if (c >= 'A' && c <= 'F') {
      value = static_cast<unsigned>(c) - 55;
    } else if (c >= '0' && c <= '9') {
      value = static_cast<unsigned>(c - '0');
    } else {
      throw std::invalid_argument(std::string("ToDec: not a hexadecimal digit: '") + S[p - 1] +
                                  "'");
    }
    terms[p] = Muli(t.Pow16[L - p], SmallText(value));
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
      if (Below(rest, MuliInto(trial, power, j))) {
        digit = j - 1;
        break;
      }
    }
    result += t.HexDigits[digit];
    rest = Raznost(rest, Mulm(power, SmallText(digit)));
  }
  return result;
}

std::string CleanDec(std::string& S) {
  const std::size_t cut = S.find_first_not_of("1234567890");
  if (cut != std::string::npos) S.resize(cut);
  S.erase(0, S.size() - DropLeadingZeros(S).size());
  return S;
}

std::string CleanHex(std::string& S) {
  for (char& c : S) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const std::size_t cut = S.find_first_not_of("1234567890ABCDEF");
  if (cut != std::string::npos) S.resize(cut);
  S.erase(0, S.size() - DropLeadingZeros(S).size());
  return S;
}

}  // namespace zelvar
