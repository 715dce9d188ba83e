// The machine forms: words, bytes reversed, signed values and byte arrays, each against GMP's
// own arithmetic and byte export, over random numbers of every length and every width.

#include "number_forms/machine_forms.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace zelvar {
namespace {

constexpr NumberBase Dec = NumberBase::Dec;
constexpr NumberBase Hex = NumberBase::Hex;
const unsigned kSeed = 20270105;

mpz_class Pow2(unsigned n) {
  mpz_class v;
  mpz_ui_pow_ui(v.get_mpz_t(), 2, n);
  return v;
}

// The value's bytes as GMP exports them: most significant first (order 1) or last (-1);
// zero is one byte 0.
std::vector<unsigned> Bytes(const mpz_class& v, int order) {
  std::vector<unsigned char> raw((mpz_sizeinbase(v.get_mpz_t(), 2) + 7) / 8 + 1);
  std::size_t count = 0;
  mpz_export(raw.data(), &count, order, 1, 1, 0, v.get_mpz_t());
  if (count == 0) return {0};
  return std::vector<unsigned>(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(count));
}

std::string Format(const std::vector<unsigned>& bytes, const char* each, const char* between) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, each, bytes[i]);
    if (i > 0) out += between;
    out += buf;
  }
  return out;
}

// Upper-case hexadecimal as the box holds it: no leading zero, zero "".
std::string BoxHex(const mpz_class& v) {
  std::string s = v == 0 ? "" : v.get_str(16);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Hex box texts: random ones of every length from 0 to 64 digits (50 is the box's most,
// 64 a 256-bit word), and each width's edges: 2^(w-1) - 1, 2^(w-1), 2^w - 1, 2^w.
std::vector<std::string> HexCases() {
  std::mt19937 rng(kSeed);
  const char* const digits = "0123456789ABCDEF";
  std::vector<std::string> cases = {"0"};
  for (std::size_t length = 0; length <= 64; ++length) {
    for (int i = 0; i < 20; ++i) {
      std::string hex(length, '0');
      for (char& c : hex) c = digits[rng() % 16];
      if (length > 0 && hex[0] == '0') hex[0] = digits[1 + rng() % 15];
      cases.push_back(hex);
    }
  }
  for (unsigned bits : kSignedBits)
    for (const mpz_class& v :
         {mpz_class(Pow2(bits - 1) - 1), Pow2(bits - 1), mpz_class(Pow2(bits) - 1), Pow2(bits)})
      cases.push_back(BoxHex(v));
  return cases;
}

TEST(MachineForms, CopyFormsAgainstGmp) {
  for (const std::string& hex : HexCases()) {
    const mpz_class value = hex.empty() ? mpz_class(0) : mpz_class(hex, 16);
    const std::string trace = "seed " + std::to_string(kSeed) + ": \"" + hex + "\"";
    const std::string upper = BoxHex(value);
    for (std::size_t digits : kWordDigits) {
      const std::optional<std::string> word = CopyWord(hex, digits);
      if (upper.size() > digits) {
        EXPECT_FALSE(word) << trace << " at " << digits;
      } else {
        EXPECT_EQ(word, std::string(digits - upper.size(), '0') + upper) << trace;
      }
    }
    for (unsigned bits : kSignedBits) {
      const std::optional<std::string> got = CopySigned(hex, bits);
      if (value >= Pow2(bits)) {
        EXPECT_FALSE(got) << trace << " at " << bits;
        continue;
      }
      const mpz_class want = value >= Pow2(bits - 1) ? mpz_class(value - Pow2(bits)) : value;
      EXPECT_EQ(got, want.get_str(10)) << trace << " at " << bits;
    }
    EXPECT_EQ(CopyBytesReversed(hex), hex.empty() ? "" : Format(Bytes(value, -1), "%02X", ""))
        << trace;
    EXPECT_EQ(CopyCArray(hex), "{" + Format(Bytes(value, 1), "0x%02x", ", ") + "}") << trace;
    EXPECT_EQ(CopyPythonBytes(hex), "b'" + Format(Bytes(value, 1), "\\x%02x", "") + "'") << trace;
  }
}

TEST(MachineForms, ExamplesByHand) {
  EXPECT_EQ(CopyBytesReversed("80070005"), "05000780");
  EXPECT_EQ(CopyBytesReversed("FFF"), "FF0F");
  EXPECT_EQ(CopyBytesReversed("0"), "00");
  EXPECT_EQ(CopyBytesReversed(""), "");
  EXPECT_EQ(CopySigned("80070005", 32), "-2147024891");
  EXPECT_EQ(CopySigned("80070005", 64), "2147942405");
  EXPECT_EQ(CopySigned("80070005", 16), std::nullopt);
  EXPECT_EQ(CopySigned("", 8), "0");
  EXPECT_EQ(CopySigned("FF", 8), "-1");
  EXPECT_EQ(CopySigned("80", 8), "-128");
  EXPECT_EQ(CopyWord("ff", 16), "00000000000000ff");
  EXPECT_EQ(CopyWord("", 16), std::string(16, '0'));
  EXPECT_EQ(CopyWord("00000000000000000001", 16), "0000000000000001");
  EXPECT_EQ(CopyCArray("80070005"), "{0x80, 0x07, 0x00, 0x05}");
  EXPECT_EQ(CopyCArray(""), "{0x00}");
  EXPECT_EQ(CopyCArray("ABC"), "{0x0a, 0xbc}");
  EXPECT_EQ(CopyPythonBytes("80070005"), "b'\\x80\\x07\\x00\\x05'");
  EXPECT_EQ(CopyPythonBytes("0"), "b'\\x00'");
  EXPECT_EQ(SignedRange(8), "-128 to 127");
  EXPECT_EQ(SignedRange(32), "-2147483648 to 2147483647");
}

// Every width up to 256 bits: the box holds the unsigned form of all its values just where
// GMP's 2^w - 1 has at most 50 digits.
TEST(MachineForms, SignedFitsBoxAgainstGmp) {
  for (unsigned bits = 1; bits <= 256; ++bits)
    EXPECT_EQ(SignedFitsBox(bits), mpz_class(Pow2(bits) - 1).get_str(10).size() <= 50)
        << bits << " bits";
}

// Random signed decimals of every length from 0 to 50 digits at every width, and each
// width's edges, against GMP's remainder modulo 2^w.
TEST(MachineForms, ReadSignedDecimalAgainstGmp) {
  std::mt19937 rng(kSeed);
  const char* const minus[] = {"-", "\u2212"};
  for (unsigned bits : kSignedBits) {
    const mpz_class half = Pow2(bits - 1);
    std::vector<mpz_class> values = {0, -1, half - 1, -half, half, -half - 1};
    for (std::size_t length = 1; length <= 50; ++length) {
      for (int i = 0; i < 8; ++i) {
        std::string digits(length, '0');
        for (char& c : digits) c = static_cast<char>('0' + rng() % 10);
        const mpz_class magnitude(digits, 10);
        values.push_back(rng() % 2 ? mpz_class(-magnitude) : magnitude);
        // within the width, where the length allows it
        values.push_back(mpz_class(magnitude % half) * (rng() % 2 ? -1 : 1));
      }
    }
    for (const mpz_class& v : values) {
      std::string text = v.get_str(10);
      if (v < 0) text = std::string(" ") + minus[rng() % 2] + text.substr(1) + "\n";
      const std::string trace = "seed " + std::to_string(kSeed) + ": \"" + text + "\" at " +
                                std::to_string(bits) + " bits";
      const PastedNumber got = ReadSignedDecimal(text, bits);
      if ((v < -half || v >= half) && mpz_class(abs(v)).get_str(10).size() <= 50) {
        EXPECT_EQ(got.Refusal, v.get_str(10) + " does not fit in " + std::to_string(bits) +
                                   " bits: a signed " + std::to_string(bits) +
                                   "-bit number is from " + mpz_class(-half).get_str(10) + " to " +
                                   mpz_class(half - 1).get_str(10) + ".")
            << trace;
        continue;
      }
      mpz_class want;
      mpz_fdiv_r_2exp(want.get_mpz_t(), v.get_mpz_t(), bits);
      const std::string wantText = want.get_str(10);
      // Paste Number's limit on the digits read comes first.
      const std::string magnitude = mpz_class(abs(v)).get_str(10);
      if (magnitude.size() > 50) {
        EXPECT_EQ(got.Refusal, "The number has " + std::to_string(magnitude.size()) +
                                   " decimal digits; a box takes at most 50.")
            << trace;
      } else if (wantText.size() > 50) {
        EXPECT_EQ(got.Refusal, "At " + std::to_string(bits) + " bits, " + v.get_str(10) +
                                   " is held as " + wantText + ", which has " +
                                   std::to_string(wantText.size()) +
                                   " digits; a box takes at most 50.")
            << trace;
      } else {
        EXPECT_TRUE(got.Accepted()) << trace << ": " << got.Refusal;
        EXPECT_EQ(got.Digits, wantText) << trace;
      }
    }
  }
}

struct SignedCase {
  std::string text;
  unsigned bits;
  std::string digits;   // the unsigned form, or
  std::string refusal;  // what refuses it
};

TEST(MachineForms, ReadSignedDecimalByHand) {
  const std::vector<SignedCase> cases = {
      {"-2147024891", 32, "2147942405", ""},
      {"-1", 8, "255", ""},
      {"-0", 8, "0", ""},
      {"+127", 8, "127", ""},
      {"\u2212128", 8, "128", ""},
      {"- 1,000", 16, "64536", ""},
      {"127", 8, "127", ""},
      {"128", 8, "", "128 does not fit in 8 bits: a signed 8-bit number is from -128 to 127."},
      {"-129", 8, "", "-129 does not fit in 8 bits: a signed 8-bit number is from -128 to 127."},
      {"-", 8, "", "No digits follow the sign \"-\"."},
      {" + ", 8, "", "No digits follow the sign \"+\"."},
      {"--5", 8, "", "The number has two signs; a signed number has at most one."},
      {"- \u22125", 8, "", "The number has two signs; a signed number has at most one."},
      {"", 8, "", "There is no number to paste: the text is empty."},
      {"-1.5", 8, "", "The mark \".\" makes a fraction: only whole numbers can be pasted."},
      {"-0x5", 8, "", "\"0x\" marks a hexadecimal number: paste it into the HEX box."},
      {"5-", 8, "", "The character \"-\" is not part of a decimal number."},
      // an overlong encoding of a blank or a sign is no character, as in Paste Number
      {"\xC0\xA0-5", 8, "", "The character \"\uFFFD\" is not part of a decimal number."},
      {std::string("\xE0\x80\xAD") + "5", 8, "",
       "The character \"\uFFFD\" is not part of a decimal number."},
      {"-1", 256, "",
       "At 256 bits, -1 is held as "
       "115792089237316195423570985008687907853269984665640564039457584007913129639935, "
       "which has 78 digits; a box takes at most 50."},
  };
  for (const auto& c : cases) {
    const PastedNumber got = ReadSignedDecimal(c.text, c.bits);
    EXPECT_EQ(got.Digits, c.digits) << "\"" << c.text << "\" at " << c.bits;
    EXPECT_EQ(got.Refusal, c.refusal) << "\"" << c.text << "\" at " << c.bits;
  }
  // A plain paste of a negative number stays refused.
  EXPECT_FALSE(ParsePastedNumber("-2147024891", Dec).Accepted());
}

// Byte arrays written from GMP's bytes, in the forms code writes, read back by Paste Number
// as the value's digits; leading zero bytes are dropped before the limit applies.
TEST(MachineForms, ByteArraysReadBackAgainstGmp) {
  std::mt19937 rng(kSeed);
  for (std::size_t length = 0; length <= 50; ++length) {
    for (int i = 0; i < 20; ++i) {
      std::vector<unsigned> bytes(length / 2 + (rng() % 3 == 0 ? rng() % 4 : 0) + 1);
      for (unsigned& b : bytes) b = rng() % 256;
      if (rng() % 4 == 0) bytes[0] = 0;  // leading zero bytes
      mpz_class value;
      for (unsigned b : bytes) value = value * 256 + b;
      const std::string want = value.get_str(16);
      const bool fits = want.size() <= 50;
      const std::string c = rng() % 2 ? "{" + Format(bytes, "0x%02x", ", ") + "}"
                                      : "{\n  " + Format(bytes, "0X%X", ",\n  ") + ",\n};";
      const bool single = rng() % 2;
      const std::string python =
          std::string(single ? "b'" : "B\"") + Format(bytes, "\\x%02X", "") + (single ? "'" : "\"");
      for (const std::string& text : {c, python}) {
        const PastedNumber got = ParsePastedNumber(text, Hex);
        if (fits) {
          EXPECT_TRUE(got.Accepted()) << text << ": " << got.Refusal;
          EXPECT_EQ(mpz_class(got.Digits, 16), value) << text;
          EXPECT_TRUE(got.Digits.size() == 1 || got.Digits[0] != '0') << text;
        } else {
          EXPECT_EQ(got.Refusal, "The number has " + std::to_string(want.size()) +
                                     " hexadecimal digits; a box takes at most 50.")
              << text;
        }
      }
    }
  }
}

struct ArrayCase {
  std::string text;
  NumberBase base;
  std::string digits;   // read, or
  std::string refusal;  // what refuses it
};

TEST(MachineForms, ByteArraysByHand) {
  const std::string both =
      "The text mixes the two forms of byte arrays: a C array is written {0x80, 0x07}, a Python "
      "bytes literal b'\\x80\\x07'.";
  const std::vector<ArrayCase> cases = {
      // as copied, and as code writes them
      {"{0x80, 0x07, 0x00, 0x05}", Hex, "80070005", ""},
      {"b'\\x80\\x07\\x00\\x05'", Hex, "80070005", ""},
      {" {0x00, 0xff} ", Hex, "ff", ""},
      {"{0x0}", Hex, "0", ""},
      {"{ 0xDE,0xad }", Hex, "DEad", ""},
      {"{0x1, 0x2,}", Hex, "102", ""},
      {"b\"\\xde\\xAD\"", Hex, "deAD", ""},
      {"B'\\x00'", Hex, "0", ""},
      // other forms are left to the other rules
      {"{ED7BA470-8E54-465E-825C-99712043E01C}", Hex, "ED7BA4708E54465E825C99712043E01C", ""},
      {"bad", Hex, "bad", ""},
      // malformed
      {"{}", Hex, "", "There is no number to paste: the braces hold no digits."},
      {"b''", Hex, "", "The separator \"'\" does not stand alone between two digits."},
      {"b'12", Hex, "b12", ""},
      {"{0x80, 0x07", Hex, "", "The brace \"{\" is not closed: a C array ends with \"}\"."},
      {"b'\\x80", Hex, "",
       "The bytes literal is not closed: it ends with a single quote, as it begins."},
      {"{0x800}", Hex, "",
       "The element 0x800 of the C array is more than a byte: each is 0x00 to 0xFF."},
      {"{0x80 0x07}", Hex, "",
       "The C array holds \"0\" after a byte, where a comma or the closing brace should be."},
      {"{0x80,, 0x07}", Hex, "", "Two commas in the C array have no byte between them."},
      {"{0x80, 7}", Hex, "",
       "The C array holds \"7\" where a byte should be: each byte is written 0x and one or two "
       "digits."},
      {"{0x, 0x07}", Hex, "", "No digits follow \"0x\" in the C array."},
      {"{0x80} {0x07}", Hex, "", "The text goes on after the C array's closing brace, with \"{\"."},
      {"b'\\x8'", Hex, "", "A \"\\x\" in the bytes literal is not followed by two hex digits."},
      {"b'\\n'", Hex, "",
       "The escape \"\\n\" in the bytes literal is not read: each byte is written \\x and two "
       "digits."},
      {"b'\\x80A'", Hex, "",
       "The bytes literal holds \"A\", which is not read: each byte is written \\x and two "
       "digits."},
      {"B\"\\x80", Hex, "",
       "The bytes literal is not closed: it ends with a double quote, as it begins."},
      {"b'\\x80\"'", Hex, "",
       "The bytes literal holds a double quote, which is not read: each byte is written \\x and "
       "two digits."},
      {"b'\\\u00e9'", Hex, "",
       "The bytes literal holds \"\\\", which is not read: each byte is written \\x and two "
       "digits."},
      {"{0xab'cd}", Hex, "",
       "The C array holds \"'\" after a byte, where a comma or the closing brace should be."},
      {"b'\\x80'b'\\x07'", Hex, "",
       "The text goes on after the bytes literal's closing quote, with \"b\"."},
      // mixed
      {"{0x80, '\\x07'}", Hex, "", both},
      {"{0x80, b'\\x07'}", Hex, "", both},
      {"b'\\x80, 0x07'", Hex, "", both},
      {"b'\\x80{0x07}'", Hex, "", both},
      // the decimal box takes none
      {"{0x80, 0x07}", Dec, "", "A C array holds bytes in hexadecimal: paste it into the HEX box."},
      {"b'\\x80'", Dec, "",
       "A Python bytes literal holds bytes in hexadecimal: paste it into the HEX box."},
  };
  for (const auto& c : cases) {
    const PastedNumber got = ParsePastedNumber(c.text, c.base);
    EXPECT_EQ(got.Digits, c.digits) << "\"" << c.text << "\"";
    EXPECT_EQ(got.Refusal, c.refusal) << "\"" << c.text << "\"";
  }
}

}  // namespace
}  // namespace zelvar
