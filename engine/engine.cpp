#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace zelvar {
namespace {

// Every kernel below builds its result from the right end: it writes the digits, least
// significant first, backwards into the room just before an `end` pointer, and returns
// the written text as a view into that room. The public operations size a string once,
// let a kernel fill its tail and cut off the unused front; the conversions keep all of
// their working values in one scratch block, so no digit loop allocates.

// The value of a character as a digit: "0"-"9" read as 0-9, every other character as 0.
constexpr std::array<std::uint8_t, 256> kDigitValue = [] {
  std::array<std::uint8_t, 256> v{};
  for (int c = '0'; c <= '9'; ++c)
    v[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0');
  return v;
}();

unsigned DigitValue(char c) { return kDigitValue[static_cast<unsigned char>(c)]; }

// How a kernel reads its operands' characters. Any text goes through kDigitValue; a text
// the engine wrote itself holds digits only and is read straight, one step fewer a digit.
struct AnyText {
  static unsigned Digit(char c) { return DigitValue(c); }
};
struct OwnDigits {
  static unsigned Digit(char c) { return static_cast<unsigned>(c - '0'); }
};

// Unrolled digit loops spend fewer instructions on the loop itself.
#if defined(__clang__)
#define ZELVAR_UNROLL _Pragma("unroll 4")
#elif defined(__GNUC__)
#define ZELVAR_UNROLL _Pragma("GCC unroll 4")
#else
#define ZELVAR_UNROLL
#endif

char DigitChar(unsigned d) { return static_cast<char>('0' + d); }

// kMod10[x] is the character of x mod 10, for every x a digit step of Muli forms (at most
// 9 * 256 + 255): the digit written is looked up instead of computed from x and carry.
constexpr std::size_t kLargestStep = 9 * 256 + 255;
constexpr auto kMod10 = [] {
  std::array<char, kLargestStep + 1> m{};
  for (std::size_t x = 0; x <= kLargestStep; ++x) m[x] = static_cast<char>('0' + x % 10);
  return m;
}();

// Drops leading "0" characters; an all-zero text becomes the empty view.
std::string_view DropLeadingZeros(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == '0') ++i;
  return s.substr(i);
}

// The text [first, end) without its leading zeros.
std::string_view Finish(const char* first, const char* end) {
  return DropLeadingZeros(std::string_view(first, static_cast<std::size_t>(end - first)));
}

// Writes a carry's decimal text, all of its digits, in front of `p`; returns the new front.
char* PutCarry(char* p, unsigned carry) {
  do {
    *--p = DigitChar(carry % 10);
    carry /= 10;
  } while (carry != 0);
  return p;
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

// op1 * 16 before `end` (room: op1.size() + 2). Leading zeros are kept: the final carry,
// 0 to 15, stands in front with all of its digits.
std::string_view Mul16Right(std::string_view op1, char* end) {
  char* p = end;
  unsigned carry = 0;
  for (std::size_t i = op1.size(); i-- > 0;) {
    const unsigned x = DigitValue(op1[i]) * 16 + carry;
    carry = x / 10;
    *--p = DigitChar(x - carry * 10);
  }
  p = PutCarry(p, carry);
  return std::string_view(p, static_cast<std::size_t>(end - p));
}

// op1 * m before `end` (room: op1.size() + 3), without leading zeros. The carry stays
// below m, so for every m up to 256 it is at most 255 and takes at most three digits.
std::string_view MuliRight(std::string_view op1, unsigned m, char* end) {
  char* p = end;
  unsigned carry = 0;
  ZELVAR_UNROLL
  for (std::size_t i = op1.size(); i-- > 0;) {
    const unsigned x = DigitValue(op1[i]) * m + carry;
    carry = x / 10;
    *--p = kMod10[x];
  }
  p = PutCarry(p, carry);
  return Finish(p, end);
}

// op1 + op2 before `end` (room: the longer operand's length + 1), without leading zeros.
// Both operands lose their leading zeros first; reading past the shorter one's left end
// as 0 is the padding with zeros. The carry is 0 or 1: for the digit sum s, at most 19,
// (s + 6) >> 4 is s div 10, and adding the carry last keeps its path from one digit to
// the next two steps long. Digits are read from the operands' right ends, which dropping
// leading zeros leaves where they are, so the loads need not wait for that scan.
template <class Read>
std::string_view SummaRight(std::string_view op1, std::string_view op2, char* end) {
  const std::size_t n1 = DropLeadingZeros(op1).size();
  const std::size_t n2 = DropLeadingZeros(op2).size();
  const char* const end1 = op1.data() + op1.size();
  const char* const end2 = op2.data() + op2.size();
  const std::size_t both = std::min(n1, n2);
  char* p = end;
  unsigned carry = 0;
  ZELVAR_UNROLL
  for (std::size_t k = 1; k <= both; ++k) {
    const unsigned t = Read::Digit(*(end1 - k)) + Read::Digit(*(end2 - k)) + 6 + carry;
    carry = t >> 4;
    *--p = kMod10[t - 6];
  }
  const char* const end_longer = n1 >= n2 ? end1 : end2;
  const std::size_t n = std::max(n1, n2);
  ZELVAR_UNROLL
  for (std::size_t k = both + 1; k <= n; ++k) {
    const unsigned t = Read::Digit(*(end_longer - k)) + 6 + carry;
    carry = t >> 4;
    *--p = kMod10[t - 6];
  }
  *--p = DigitChar(carry);
  return Finish(p, end);
}

// op1 - op2 before `end` (room: op1.size()), lengths as passed, op2 read as if padded
// on the left with zeros; the result without leading zeros.
template <class Read>
std::string_view RaznostRight(std::string_view op1, std::string_view op2, char* end) {
  const std::size_t l1 = op1.size();
  const std::size_t l2 = op2.size();
  if (l2 > l1) {
    throw std::invalid_argument("Raznost: subtrahend longer than minuend (" + std::to_string(l2) +
                                " > " + std::to_string(l1) + " characters)");
  }
  char* p = end;
  unsigned borrow = 0;
  const char* const end1 = op1.data() + l1;
  const char* const end2 = op2.data() + l2;
  ZELVAR_UNROLL
  for (std::size_t k = 1; k <= l2; ++k) {
    const unsigned d = Read::Digit(*(end1 - k)) - Read::Digit(*(end2 - k)) - borrow;
    borrow = d >> 31;  // the difference went below zero
    *--p = kMod10[d + 10];
  }
  ZELVAR_UNROLL
  for (std::size_t k = l2 + 1; k <= l1; ++k) {
    const unsigned d = Read::Digit(*(end1 - k)) - borrow;
    borrow = d >> 31;
    *--p = kMod10[d + 10];
  }
  // A borrow past the first digit means op2 > op1: the ten's complement left here
  // would be a wrong difference.
  if (borrow != 0) throw std::invalid_argument("Raznost: subtrahend greater than minuend");
  return Finish(p, end);
}

// The room Mulm needs: three areas (the shifted partial product and the running sum
// twice) of this many characters each.
std::size_t MulmArea(std::string_view mop1, std::string_view mop2) {
  return mop1.size() + mop2.size() + 4;
}

// mop1 * mop2 by long multiplication in `work` (3 * MulmArea characters), without leading
// zeros. The digits of mop2 from the last to the first each give Muli's partial product,
// shifted by the digit's place value, which Summa adds to the running sum.
std::string_view MulmIn(std::string_view mop1, std::string_view mop2, char* work) {
  const std::size_t area = MulmArea(mop1, mop2);
  char* const partial_end = work + area;
  char* const sum_end[2] = {work + 2 * area, work + 3 * area};
  const std::size_t n = mop2.size();
  std::string_view sum;
  int next = 0;
  for (std::size_t i = n; i-- > 0;) {
    const unsigned m = ParseMultiplier(mop2.substr(i, 1));
    const std::size_t shift = n - 1 - i;
    char* const digits_end = partial_end - shift;
    std::memset(digits_end, '0', shift);
    const std::string_view digits = MuliRight(mop1, m, digits_end);
    const std::string_view partial(digits.data(), digits.size() + shift);
    sum = SummaRight<OwnDigits>(partial, sum, sum_end[next]);
    next ^= 1;
  }
  return DropLeadingZeros(sum);
}

// Working memory for one call: on the stack for the sizes the program meets, on the
// heap only beyond them.
template <class T, std::size_t kInline>
class Scratch {
 public:
  explicit Scratch(std::size_t size) {
    if (size > kInline) heap_ = std::make_unique<T[]>(size);
  }
  T* data() { return heap_ ? heap_.get() : inline_; }

 private:
  T inline_[kInline];
  std::unique_ptr<T[]> heap_;
};
using CharScratch = Scratch<char, 4096>;

// The result held in `buf`'s tail as `v`: the unused front is cut off.
std::string Keep(std::string& buf, std::string_view v) {
  const auto front = static_cast<std::size_t>(v.data() - buf.data());
  buf.resize(front + v.size());
  buf.erase(0, front);
  return std::move(buf);
}

// "a is below b" for digit strings without leading zeros: shorter, or the same length
// and earlier in character-code order.
bool Below(std::string_view a, std::string_view b) {
  return a.size() < b.size() || (a.size() == b.size() && a < b);
}

// Decimal text of a small value, as the trial multipliers and digit values are passed.
const std::string& SmallText(unsigned v) {
  static const std::array<std::string, 17> kTexts = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"};
  return kTexts[v];
}

constexpr unsigned kTrials = 16;

// kMultiples[d][j - 1] = d * j: the first half of every trial's digit step, looked up.
constexpr auto kMultiples = [] {
  std::array<std::array<std::uint16_t, kTrials>, 10> m{};
  for (unsigned d = 0; d < 10; ++d) {
    for (unsigned j = 1; j <= kTrials; ++j) m[d][j - 1] = static_cast<std::uint16_t>(d * j);
  }
  return m;
}();

// The trial products of one position, power * j for j = 1 to 16, as Muli forms each of
// them, in one pass over the power's digits: the sixteen carry chains do not depend on
// one another, so they run side by side in vector lanes.
// steps[k * 16 + j - 1] is x of digit k, counted from the right, of power * j: that
// digit is x mod 10 and x div 10 the carry into digit k + 1. carry[j - 1] is the
// product's final carry.
void TrialProducts(std::string_view power, std::uint16_t* steps, std::uint16_t* carry) {
  const std::size_t len = power.size();
#if defined(__GNUC__)
  // Written as vectors of eight lanes, two for the sixteen trials, so that every
  // optimisation level keeps the lanes side by side in registers.
  using Lanes = std::uint16_t __attribute__((vector_size(16)));
  constexpr std::size_t kHalf = kTrials / 2;
  Lanes low = {};
  Lanes high = {};
  for (std::size_t k = 0; k < len; ++k) {
    const auto& multiples = kMultiples[DigitValue(power[len - 1 - k])];
    Lanes x_low;
    Lanes x_high;
    std::memcpy(&x_low, multiples.data(), sizeof x_low);
    std::memcpy(&x_high, multiples.data() + kHalf, sizeof x_high);
    x_low += low;
    x_high += high;
    std::memcpy(steps + k * kTrials, &x_low, sizeof x_low);
    std::memcpy(steps + k * kTrials + kHalf, &x_high, sizeof x_high);
    // x is at most 9 * 16 + 15, where (x * 205) >> 11 is x div 10.
    low = (x_low * 205) >> 11;
    high = (x_high * 205) >> 11;
  }
  for (std::size_t j = 0; j < kHalf; ++j) {
    carry[j] = low[j];
    carry[j + kHalf] = high[j];
  }
#else
  std::uint16_t c[kTrials] = {};
  for (std::size_t k = 0; k < len; ++k) {
    const auto& multiples = kMultiples[DigitValue(power[len - 1 - k])];
    for (unsigned j = 0; j < kTrials; ++j) {
      const auto x = static_cast<std::uint16_t>(multiples[j] + c[j]);
      steps[k * kTrials + j] = x;
      c[j] = static_cast<std::uint16_t>(x / 10);
    }
  }
  std::memcpy(carry, c, sizeof c);
#endif
}

// Digit k, counted from the right, of trial product j.
char TrialDigit(const std::uint16_t* steps, std::size_t k, unsigned j) {
  return DigitChar(steps[k * kTrials + j - 1] % 10u);
}

// The length of trial product j without leading zeros, as Muli returns it: the final
// carry's digits in front of the lane's digits.
std::size_t TrialLength(const std::uint16_t* steps, const std::uint16_t* carry, std::size_t len,
                        unsigned j) {
  // A trial's carry is at most 15: one digit or two.
  const unsigned c = carry[j - 1];
  if (c != 0) return len + (c >= 10 ? 2 : 1);
  std::size_t n = len;
  while (n > 0 && TrialDigit(steps, n - 1, j) == '0') --n;
  return n;
}

// Below(a, trial product j) for a digit string without leading zeros. The lengths settle
// most trials; for equal lengths the characters are compared from the first one, read
// straight from the lane, and the first that differs decides.
bool BelowTrial(std::string_view a, const std::uint16_t* steps, const std::uint16_t* carry,
                std::size_t len, unsigned j) {
  const std::size_t n = TrialLength(steps, carry, len, j);
  if (a.size() != n) return a.size() < n;
  char front[3];
  char* const front_end = front + sizeof front;
  const unsigned c = carry[j - 1];
  const char* f = c != 0 ? PutCarry(front_end, c) : front_end;
  std::size_t i = 0;
  for (; f < front_end; ++f, ++i) {
    if (a[i] != *f) return a[i] < *f;
  }
  // The remaining n - i characters are the lane's digits k = n - i - 1 down to 0.
  for (std::size_t k = n - i; k-- > 0; ++i) {
    const char d = TrialDigit(steps, k, j);
    if (a[i] != d) return a[i] < d;
  }
  return false;
}

}  // namespace

std::string Mul16(const std::string& op1) {
  std::string buf(op1.size() + 2, '\0');
  const std::string_view v = Mul16Right(op1, buf.data() + buf.size());
  return Keep(buf, v);
}

std::string Muli(const std::string& op1, const std::string& op2) {
  const unsigned m = ParseMultiplier(op2);
  std::string buf(op1.size() + 3, '\0');
  const std::string_view v = MuliRight(op1, m, buf.data() + buf.size());
  return Keep(buf, v);
}

std::string Summa(std::string op1, std::string op2) {
  std::string buf(std::max(op1.size(), op2.size()) + 1, '\0');
  const std::string_view v = SummaRight<AnyText>(op1, op2, buf.data() + buf.size());
  return Keep(buf, v);
}

std::string Raznost(const std::string& op1, std::string op2) {
  std::string buf(op1.size(), '\0');
  const std::string_view v = RaznostRight<AnyText>(op1, op2, buf.data() + buf.size());
  return Keep(buf, v);
}

std::string Mulm(const std::string& mop1, const std::string& mop2) {
  CharScratch work(3 * MulmArea(mop1, mop2));
  return std::string(MulmIn(mop1, mop2, work.data()));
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
  std::size_t longest = 0;
  for (std::size_t i = 0; i < L; ++i) longest = std::max(longest, t.Pow16[i].size());
  // One slot per term, then two for the running total, which each Summa lengthens by at
  // most one digit.
  const std::size_t slot = longest + 3;
  const std::size_t total_room = slot + L + 1;
  CharScratch work(L * slot + 2 * total_room);
  char* const terms_base = work.data();
  char* const total_end[2] = {terms_base + L * slot + total_room,
                              terms_base + L * slot + 2 * total_room};

  // Terms by position, the leftmost weighted by 16^(L-1): each one Muli of its power
  // and its digit value.
  std::array<unsigned, 51> values;
  for (std::size_t p = L; p-- > 0;) {
    char c = S[p];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'F') {
      values[p] = static_cast<unsigned>(c) - 55;
    } else if (c >= '0' && c <= '9') {
      values[p] = static_cast<unsigned>(c - '0');
    } else {
      throw std::invalid_argument(std::string("ToDec: not a hexadecimal digit: '") + S[p] + "'");
    }
  }
  std::array<std::string_view, 51> terms;
  for (std::size_t p = L; p-- > 0;) {
    terms[p] = MuliRight(t.Pow16[L - 1 - p], ParseMultiplier(SmallText(values[p])),
                         terms_base + (p + 1) * slot);
  }
  // Most significant term first, so the running total is never shorter than a term.
  std::string_view total;
  int next = 0;
  for (std::size_t p = 0; p < L; ++p) {
    total = SummaRight<OwnDigits>(total, terms[p], total_end[next]);
    next ^= 1;
  }
  return std::string(DropLeadingZeros(total));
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

  // Scratch layout: the trial lanes, the Mulm product's three areas, the remainder twice.
  std::size_t longest = 0;
  for (int n = 0; n <= start; ++n) longest = std::max(longest, t.Pow16[n].size());
  const std::size_t mulm_room = 3 * (longest + 2 + 4);
  const std::size_t rest_room = S.size();
  Scratch<std::uint16_t, 64 * kTrials> lanes(longest * kTrials);
  std::uint16_t* const steps = lanes.data();
  CharScratch work(mulm_room + 2 * rest_room);
  char* const mulm_work = work.data();
  char* const rest_end[2] = {mulm_work + mulm_room + rest_room,
                             mulm_work + mulm_room + 2 * rest_room};
  std::uint16_t carry[kTrials];

  std::string result;
  result.reserve(static_cast<std::size_t>(start) + 1);
  std::string_view rest = S;
  int next = 0;
  for (int n = start; n >= 0; --n) {
    const std::string& power = t.Pow16[n];
    const std::size_t len = power.size();
    TrialProducts(power, steps, carry);
    // The largest digit whose multiple of 16^n still fits: the first trial product
    // that S is below belongs to digit + 1. It always stops by j = 16.
    unsigned digit = 0;
    for (unsigned j = 1; j <= kTrials; ++j) {
      if (BelowTrial(rest, steps, carry, len, j)) {
        digit = j - 1;
        break;
      }
    }
    result += t.HexDigits[digit];
    const std::string_view product = MulmIn(power, SmallText(digit), mulm_work);
    rest = RaznostRight<OwnDigits>(rest, product, rest_end[next]);
    next ^= 1;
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
