// The engine's tests: its blocks, tables, conversions and cleaning, against GMP and tables
// of cases.
#include "engine/engine.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvar {
namespace {

const Tables& T() {
  static const Tables t = BuildTables();
  return t;
}

struct BinaryCase {
  std::string op1;
  std::string op2;
  std::string expected;
};

void ExpectBinary(const std::vector<BinaryCase>& cases,
                  const std::function<std::string(const std::string&, const std::string&)>& op) {
  for (const auto& c : cases) {
    EXPECT_EQ(op(c.op1, c.op2), c.expected) << "(\"" << c.op1 << "\", \"" << c.op2 << "\")";
  }
}

TEST(Mul16, KeepsItsFinalCarryWhole) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1", "16"},
      // final carries of two digits
      {"7", "112"},
      {"9", "144"},
      {"268435456", "4294967296"},
      // nothing is dropped: the carry into a leading zero makes a digit or a "0"
      {"", "0"},
      {"0", "00"},
      {"05", "080"},
      {"07", "112"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(Mul16(in), want) << "\"" << in << "\"";
}

TEST(Muli, MultipliesByASmallNumber) {
  ExpectBinary(
      {
          // zero in any form is the empty text
          {"0", "7", ""},
          {"123", "0", ""},
          {"", "7", ""},
          {"16", "15", "240"},
          // leading zeros in, none out
          {"007", "3", "21"},
          {"99", "16", "1584"},
          // the carry reaches 255
          {"999", "256", "255744"},
      },
      Muli);
}

TEST(Summa, AddsAndDropsLeadingZeros) {
  ExpectBinary(
      {
          {"", "", ""},
          {"0", "0", ""},
          {"5", "", "5"},
          {"", "5", "5"},
          {"999", "1", "1000"},
          {"007", "3", "10"},
          {"123", "5", "128"},
          {"5", "123", "128"},
      },
      Summa);
}

TEST(Raznost, Subtracts) {
  ExpectBinary(
      {
          {"100", "1", "99"},
          {"1000", "999", "1"},
          {"5", "5", ""},
          {"123", "", "123"},
          {"", "", ""},
          {"007", "3", "4"},
      },
      Raznost);
}

TEST(Mulm, MultipliesLong) {
  ExpectBinary(
      {
          {"16", "15", "240"},
          {"12", "10", "120"},
          {"4096", "0", ""},
          {"", "5", ""},
          {"123", "", ""},
          {"268435456", "11", "2952790016"},
          {"99", "99", "9801"},
      },
      Mulm);
}

TEST(EngineErrors, BreachedPreconditionsThrow) {
  // A subtrahend longer than the minuend; the length counts leading zeros.
  EXPECT_THROW(Raznost("5", "12"), std::invalid_argument);
  EXPECT_THROW(Raznost("5", "03"), std::invalid_argument);
  // A subtrahend greater than the minuend would leave a ten's complement.
  EXPECT_THROW(Raznost("1", "2"), std::invalid_argument);
  EXPECT_THROW(Raznost("10", "11"), std::invalid_argument);
  // Multipliers that are not a whole number from 0 to 256.
  for (const std::string m : {"", "257", "-1", " 7", "1a", "1000"}) {
    EXPECT_THROW(Muli("12", m), std::invalid_argument) << "\"" << m << "\"";
  }
  EXPECT_EQ(Muli("1", "256"), "256");
  EXPECT_EQ(Muli("1", "0016"), "16") << "leading zeros of a multiplier are fine";
  EXPECT_THROW(Mulm("12", "1x"), std::invalid_argument);
  // ToDec: too long, or not a hexadecimal digit.
  EXPECT_THROW(ToDec(std::string(52, 'F'), T()), std::invalid_argument);
  EXPECT_THROW(ToDec("12G", T()), std::invalid_argument);
  EXPECT_THROW(ToDec("0x1F", T()), std::invalid_argument);
  // ToHex: 16^50 and beyond lie past the table; unclean input would give a wrong result.
  EXPECT_THROW(ToHex(T().Pow16[50], T()), std::out_of_range);
  EXPECT_THROW(ToHex(std::string(70, '9'), T()), std::out_of_range);
  EXPECT_THROW(ToHex("007", T()), std::invalid_argument);
  EXPECT_THROW(ToHex("12a", T()), std::invalid_argument);
}

TEST(HexDigits, ReadAndWriteOneDigit) {
  // Every byte against the standard library's own reading of one base-16 digit.
  for (int b = 0; b < 256; ++b) {
    const char text[2] = {static_cast<char>(b), '\0'};
    int want = -1;
    if (std::from_chars(text, text + 1, want, 16).ec != std::errc()) want = -1;
    EXPECT_EQ(HexDigitValue(text[0]), want) << "byte " << b;
  }
  // Code points whose low byte is a digit or a letter A-F, and other scripts' digits.
  for (const char32_t c : {U'\u0141', U'\u0130', U'\uFF21', U'\uFF10', U'\u0660', U'\U00010041'}) {
    EXPECT_EQ(HexDigitValue(c), -1) << "U+" << std::hex << static_cast<unsigned>(c);
  }
  for (unsigned v = 0; v <= 15; ++v) {
    char want[2] = {};
    std::to_chars(want, want + 1, v, 16);
    EXPECT_EQ(HexDigitSymbol(v), std::toupper(static_cast<unsigned char>(want[0]))) << v;
    EXPECT_EQ(HexDigitValue(HexDigitSymbol(v)), static_cast<int>(v)) << v;
  }
}

TEST(BuildTables, HoldsThePowersOf16AndTheSymbols) {
  const Tables& t = T();
  EXPECT_EQ(t.Pow16[0], "1");
  EXPECT_EQ(t.Pow16[1], "16");
  EXPECT_EQ(t.Pow16[2], "256");
  EXPECT_EQ(t.Pow16[7], "268435456");
  EXPECT_EQ(t.Pow16[8], "4294967296");
  EXPECT_EQ(t.Pow16[40].size(), 49u);
  EXPECT_EQ(t.Pow16[41].size(), 50u);
  EXPECT_EQ(t.Pow16[42].size(), 51u);
  EXPECT_EQ(t.Pow16[50], "1606938044258990275541962092341162602522202993782792835301376");
  mpz_class p = 1;
  for (int i = 0; i <= 50; ++i, p *= 16) {
    EXPECT_EQ(t.Pow16[i], p.get_str(10)) << "entry " << i;
  }
  EXPECT_EQ(t.HexDigits[0], "0");
  EXPECT_EQ(t.HexDigits[9], "9");
  EXPECT_EQ(t.HexDigits[10], "A");
  EXPECT_EQ(t.HexDigits[15], "F");
  EXPECT_EQ(t.HexDigits[16], "");
}

TEST(ToDec, ExpandsByPosition) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      // zero is the empty text
      {"", ""},
      {"0", ""},
      {"000", ""},
      {"F", "15"},
      {"10", "16"},
      {"1A", "26"},
      {"A0", "160"},
      {"100", "256"},
      // either case, leading zeros ignored
      {"ff", "255"},
      {"FF", "255"},
      {"00FF", "255"},
      {"FFFFFFFF", "4294967295"},
      {std::string(50, 'F'), "1606938044258990275541962092341162602522202993782792835301375"},
      {std::string(51, 'F'), "25711008708143844408671393477458601640355247900524685364822015"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(ToDec(in, T()), want) << "\"" << in << "\"";
}

TEST(ToHex, SubtractsPowersOf16) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "0"},
      {"5", "5"},
      {"15", "F"},
      {"16", "10"},
      {"255", "FF"},
      {"256", "100"},
      {"4095", "FFF"},
      {"65535", "FFFF"},
      {std::string(50, '9'), "446C3B15F9926687D2C40534FDB563FFFFFFFFFFFF"},
      // the largest number the table reaches
      {"1606938044258990275541962092341162602522202993782792835301375", std::string(50, 'F')},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(ToHex(in, T()), want) << "\"" << in << "\"";
}

TEST(Cleaning, TruncatesAtTheFirstDisallowedCharacter) {
  struct Row {
    std::string in, dec, hex;
  };
  const std::vector<Row> rows = {
      {"", "", ""},
      {"0", "", ""},
      {"000", "", ""},
      {"007", "7", "7"},
      {"120", "120", "120"},
      {"12a3", "12", "12A3"},
      {"ff", "", "FF"},
      {"00a", "", "A"},
      {"0x1F", "", ""},
      {"abcdefg", "", "ABCDEF"},
      {" 12", "", ""},
      {"-5", "", ""},
      {"1,000", "1", "1"},
      {"1 2", "1", "1"},
      // digits of other scripts (UTF-8 bytes) end the number
      {"12\xd9\xa3", "12", "12"},
      {std::string("4\0" "5", 3), "4", "4"},
  };
  for (const auto& r : rows) {
    std::string d = r.in;
    EXPECT_EQ(CleanDec(d), r.dec) << "CleanDec(\"" << r.in << "\")";
    EXPECT_EQ(d, r.dec) << "CleanDec cleans in place";
    std::string h = r.in;
    EXPECT_EQ(CleanHex(h), r.hex) << "CleanHex(\"" << r.in << "\")";
    EXPECT_EQ(h, r.hex) << "CleanHex cleans in place";
  }
}

// Random operands against GMP. The seed is fixed and printed with every failure.
class AgainstGmp : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kSeed = 20261222;
  std::mt19937 rng{kSeed};

  // Digits of the given length; the first may be zero only where leading zeros are wanted.
  std::string Digits(std::size_t len, const char* alphabet, bool leading_zeros) {
    const std::size_t base = std::char_traits<char>::length(alphabet);
    std::string s(len, '0');
    for (std::size_t i = 0; i < len; ++i) {
      std::size_t lo = (i == 0 && !leading_zeros) ? 1 : 0;
      s[i] = alphabet[std::uniform_int_distribution<std::size_t>(lo, base - 1)(rng)];
    }
    return s;
  }
  std::string Dec(std::size_t len, bool leading_zeros = false) {
    return Digits(len, "0123456789", leading_zeros);
  }
  static std::string Ref(const mpz_class& v) { return v == 0 ? "" : v.get_str(10); }
  static mpz_class Num(const std::string& s) { return s.empty() ? mpz_class(0) : mpz_class(s, 10); }
};

TEST_F(AgainstGmp, ConversionsRoundTrip) {
  for (std::size_t len = 0; len <= 50; ++len) {
    for (int k = 0; k < 40; ++k) {
      const std::string dec = Dec(len);
      const std::string hex = ToHex(dec, T());
      mpz_class v = Num(dec);
      std::string want = v.get_str(16);
      for (char& c : want) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      ASSERT_EQ(hex, want) << "ToHex(\"" << dec << "\"), seed " << kSeed;
      ASSERT_EQ(ToDec(hex, T()), dec) << "ToDec(\"" << hex << "\"), seed " << kSeed;
    }
  }
  for (std::size_t len = 0; len <= 51; ++len) {
    for (int k = 0; k < 40; ++k) {
      const std::string hex = Digits(len, "0123456789ABCDEFabcdef", true);
      const mpz_class v = hex.empty() ? mpz_class(0) : mpz_class(hex, 16);
      ASSERT_EQ(ToDec(hex, T()), Ref(v)) << "ToDec(\"" << hex << "\"), seed " << kSeed;
    }
  }
  // Every decimal number below 16^50 converts, the 60- and 61-digit ones included.
  const mpz_class limit = Num(T().Pow16[50]);
  for (int k = 0; k < 200; ++k) {
    const mpz_class v = Num(Dec(61, true)) % limit;
    const std::string dec = Ref(v);
    ASSERT_EQ(ToDec(ToHex(dec, T()), T()), dec) << "seed " << kSeed;
  }
}

TEST_F(AgainstGmp, ArithmeticMatches) {
  // Lengths on both sides of 255 digits and far beyond: operands of any length work.
  const std::vector<std::size_t> lengths = {0, 1, 2, 9, 20, 61, 62, 254, 255, 256, 300, 700};
  for (std::size_t la : lengths) {
    for (std::size_t lb : lengths) {
      const std::string a = Dec(la, true);
      const std::string b = Dec(lb, true);
      const mpz_class va = Num(a), vb = Num(b);
      const std::string ctx = "(\"" + a + "\", \"" + b + "\"), seed " + std::to_string(kSeed);
      ASSERT_EQ(Summa(a, b), Ref(va + vb)) << "Summa" << ctx;
      ASSERT_EQ(Mulm(a, b), Ref(va * vb)) << "Mulm" << ctx;
      if (la >= lb) {
        if (va >= vb) {
          ASSERT_EQ(Raznost(a, b), Ref(va - vb)) << "Raznost" << ctx;
        } else {
          ASSERT_THROW(Raznost(a, b), std::invalid_argument) << "Raznost" << ctx;
        }
      }
    }
    const std::string a = Dec(la, true);
    ASSERT_EQ(Num(Mul16(a)), Num(a) * 16)
        << "Mul16(\"" << a << "\"), seed " << kSeed;
    for (unsigned m : {0u, 1u, 9u, 10u, 15u, 16u, 255u, 256u}) {
      ASSERT_EQ(Muli(a, std::to_string(m)), Ref(Num(a) * m))
          << "Muli(\"" << a << "\", " << m << "), seed " << kSeed;
    }
  }
}

}  // namespace
}  // namespace zelvar
