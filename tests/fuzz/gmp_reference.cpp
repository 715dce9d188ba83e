// GMP as the independent reading of digit strings for the fuzz targets and the long session.
#include "tests/fuzz/gmp_reference.h"

#include <cstdio>
#include <cstdlib>

namespace zelvar::reference {

mpz_class DecValue(std::string_view s) {
  std::string digits(s);
  for (char& c : digits) {
    // Replaced rather than dropped, so the other digits keep their place: "1x2" reads as 102.
    if (c < '0' || c > '9') c = '0';
  }
  // GMP's constructor throws std::invalid_argument on an empty text, so zero is returned before it
  // is reached.
  if (digits.empty()) return 0;
  return mpz_class(digits, 10);
}

mpz_class HexValue(std::string_view s) {
  if (s.empty()) return 0;
  // Base 16 takes both cases, but a letter past F throws std::invalid_argument.
  return mpz_class(std::string(s), 16);
}

std::string DecText(const mpz_class& v) { return v == 0 ? std::string() : v.get_str(10); }

std::string HexText(const mpz_class& v) {
  // GMP writes a to f in lower case for base 16, hence the pass below.
  std::string h = v.get_str(16);
  for (char& c : h) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return h;
}

const mpz_class& Limit() {
  static const mpz_class limit = [] {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 16, 50);
    return p;
  }();
  return limit;
}

std::string Show(std::string_view s) {
  constexpr std::size_t kShown = 120;
  std::string out = "\"";
  for (std::size_t i = 0; i < s.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The quote and the backslash are escaped too, so a backslash in the output can only begin an
    // escape.
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02X", c);
      out += esc;
    }
  }
  out += '"';
  if (s.size() > kShown) out += "... (" + std::to_string(s.size()) + " characters)";
  return out;
}

void Fail(std::string_view what, std::string_view detail) {
  // A string_view need not end in a null, so its length bounds the print.
  std::fprintf(stderr, "MISMATCH in %.*s: %.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size()), detail.data());
  std::fflush(stderr);
  std::abort();
}

void ExpectEq(std::string_view what, std::string_view got, std::string_view want) {
  // The whole texts are compared; Show shortens them for the message alone.
  if (got != want) Fail(what, "got " + Show(got) + ", want " + Show(want));
}

}  // namespace zelvar::reference
