// Arbitrary bytes through CleanDec and CleanHex, then through the conversions: the
// cleaning checked against its rules, every conversion against GMP, and the documented
// errors of ToDec and ToHex for text that is not clean.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "tests/fuzz/gmp_reference.h"

namespace {

using namespace zelvar;
using namespace zelvar::reference;

const Tables& T() {
  static const Tables t = BuildTables();
  return t;
}

bool IsDec(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDec(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The cleaning rules, written out independently: upper case first (hex only), keep the
// leading run of allowed characters, then drop leading zeros.
std::string CleanedByRule(std::string s, bool hex) {
  if (hex) {
    for (char& c : s) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  std::size_t run = 0;
  while (run < s.size() && (IsDec(s[run]) || (hex && s[run] >= 'A' && s[run] <= 'F'))) ++run;
  std::size_t zeros = 0;
  while (zeros < run && s[zeros] == '0') ++zeros;
  return s.substr(zeros, run - zeros);
}

template <class Error, class F>
void ExpectThrow(std::string_view what, const std::string& input, F f) {
  try {
    const std::string got = f();
    Fail(what, "no error for " + Show(input) + ", got " + Show(got));
  } catch (const Error&) {
  }
}

// A clean decimal number: to hex as GMP writes it and back to the same text, or out of
// range from 16^50 on.
void CheckDecimal(const std::string& dec) {
  const mpz_class v = DecValue(dec);
  if (v >= Limit()) {
    ExpectThrow<std::out_of_range>("ToHex range", dec, [&] { return ToHex(dec, T()); });
    return;
  }
  const std::string hex = ToHex(dec, T());
  ExpectEq("ToHex of " + Show(dec), hex, HexText(v));
  ExpectEq("ToDec back of " + Show(hex), ToDec(hex, T()), dec);
}

// A clean hexadecimal number: to decimal as GMP writes it and, below 16^50, back again.
void CheckHexadecimal(const std::string& hex) {
  if (hex.size() > 51) {
    ExpectThrow<std::invalid_argument>("ToDec length", hex, [&] { return ToDec(hex, T()); });
    return;
  }
  const mpz_class v = HexValue(hex);
  const std::string dec = ToDec(hex, T());
  ExpectEq("ToDec of " + Show(hex), dec, DecText(v));
  if (v < Limit()) ExpectEq("ToHex back of " + Show(dec), ToHex(dec, T()), HexText(v));
}

void CheckClean(const std::string& raw, bool hex) {
  std::string arg = raw;
  const std::string got = hex ? CleanHex(arg) : CleanDec(arg);
  const char* name = hex ? "CleanHex" : "CleanDec";
  ExpectEq(std::string(name) + " of " + Show(raw), got, CleanedByRule(raw, hex));
  ExpectEq(std::string(name) + " argument", arg, got);
  if (hex) {
    CheckHexadecimal(got);
  } else {
    CheckDecimal(got);
  }
}

// Uncleaned text straight into the conversions: the documented errors, or GMP's value.
void CheckRawToDec(const std::string& raw) {
  bool ok = raw.size() <= 51;
  for (char c : raw) ok = ok && IsHex(c);
  if (!ok) {
    ExpectThrow<std::invalid_argument>("ToDec raw", raw, [&] { return ToDec(raw, T()); });
    return;
  }
  ExpectEq("ToDec raw " + Show(raw), ToDec(raw, T()), DecText(HexValue(raw)));
}

void CheckRawToHex(const std::string& raw) {
  bool ok = raw.empty() || raw[0] != '0';
  for (char c : raw) ok = ok && IsDec(c);
  if (!ok) {
    ExpectThrow<std::invalid_argument>("ToHex raw", raw, [&] { return ToHex(raw, T()); });
    return;
  }
  CheckDecimal(raw);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  try {
    CheckClean(raw, /*hex=*/false);
    CheckClean(raw, /*hex=*/true);
    CheckRawToDec(raw);
    CheckRawToHex(raw);
  } catch (const std::exception& e) {
    Fail("unexpected error", std::string(e.what()) + " for " + Show(raw));
  }
  return 0;
}
