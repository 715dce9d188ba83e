// The number forms' rules: what Paste Number reads and refuses, the copy formats, the size text.

#include "number_forms/number_forms.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zelvar {
namespace {

constexpr NumberBase Dec = NumberBase::Dec;
constexpr NumberBase Hex = NumberBase::Hex;

// The largest value the boxes meet: fifty hex digits F, 16^50 - 1, with 61 decimal digits.
const std::string Hex50(50, 'F');
const std::string Dec61 = "1606938044258990275541962092341162602522202993782792835301375";

struct Accepted {
  std::string text;
  NumberBase base;
  std::string digits;
};

// Each text read with the decimal point of English and the C locale.
void ExpectAccepted(const std::vector<Accepted>& cases) {
  for (const auto& c : cases) {
    const PastedNumber got = ParsePastedNumber(c.text, c.base);
    EXPECT_TRUE(got.Accepted()) << "\"" << c.text << "\": " << got.Refusal;
    EXPECT_EQ(got.Digits, c.digits) << "\"" << c.text << "\"";
  }
}

TEST(ParsePastedNumber, ReadsTheFormsPeopleWrite) {
  const std::vector<Accepted> cases = {
      // plain digits; leading zeros dropped, zero as "0", the case left to the box
      {"255", Dec, "255"},
      {"007", Dec, "7"},
      {"ff", Hex, "ff"},
      {"0", Hex, "0"},
      {"000", Dec, "0"},
      // surrounding blanks, ASCII and Unicode, and a byte-order mark
      {"  42\t\r\n", Dec, "42"},
      {"\u00A0\u2009 42 \u3000", Dec, "42"},
      {"\uFEFF42", Dec, "42"},
      // marks of the hexadecimal base
      {"0xFF", Hex, "FF"},
      {"0X1f", Hex, "1f"},
      {"&hFF", Hex, "FF"},
      {"&H10", Hex, "10"},
      {"#ff0000", Hex, "ff0000"},
      {"0FFh", Hex, "FF"},
      {"1AH", Hex, "1A"},
      {" 0x0 ", Hex, "0"},
      // separators between digits
      {"1 000 000", Dec, "1000000"},
      {"1\u00A0000", Dec, "1000"},
      {"1\u2009000\u202F000", Dec, "1000000"},
      {"1_000_000", Dec, "1000000"},
      {"1'000'000", Dec, "1000000"},
      {"1\u2019000", Dec, "1000"},
      {"DEAD BEEF", Hex, "DEADBEEF"},
      {"0xDEAD_BEEF", Hex, "DEADBEEF"},
      {"12 345", Dec, "12345"},
      {"1 000_000", Dec, "1000000"},
      {"1_0000", Dec, "10000"},
      // commas and dots that group by three
      {"1,000", Dec, "1000"},
      {"1,000,000", Dec, "1000000"},
      {"1.000.000", Dec, "1000000"},
      {"999,999", Dec, "999999"},
      {"12,345", Dec, "12345"},
  };
  ExpectAccepted(cases);
}

struct Refused {
  std::string text;
  NumberBase base;
  std::string reason;
};

void ExpectRefused(const std::vector<Refused>& cases) {
  for (const auto& c : cases) {
    const PastedNumber got = ParsePastedNumber(c.text, c.base);
    EXPECT_FALSE(got.Accepted()) << "\"" << c.text << "\" gave " << got.Digits;
    EXPECT_EQ(got.Digits, "") << "\"" << c.text << "\"";
    EXPECT_EQ(got.Refusal, c.reason) << "\"" << c.text << "\"";
  }
}

TEST(ParsePastedNumber, RefusesWhatIsNotOneWholeNumber) {
  const std::string fraction = " makes a fraction: only whole numbers can be pasted.";
  const std::string several = "The text holds more than one number: copy just the one to convert.";
  const std::string empty = "There is no number to paste: the text is empty.";
  const std::string sign = " is not understood: only whole numbers without a sign can be pasted.";
  const std::vector<Refused> cases = {
      // nothing there
      {"", Dec, empty},
      {" \t\u00A0\n", Hex, empty},
      {"0x", Hex, "No digits follow \"0x\"."},
      {"#", Hex, "No digits follow \"#\"."},
      // a sign
      {"-5", Dec, "The sign \"-\"" + sign},
      {"+0xFF", Hex, "The sign \"+\"" + sign},
      {"\u2212"
       "12",
       Dec, "The sign \"\u2212\"" + sign},
      // fractions
      {"1,5", Dec, "The mark \",\"" + fraction},
      {"1.25", Dec, "The mark \".\"" + fraction},
      {"1,000.5", Dec, "The mark \".\"" + fraction},
      {"1.000,50", Dec, "The mark \",\"" + fraction},
      {"0.500", Dec, "The mark \".\"" + fraction},
      {".5", Dec, "The mark \".\"" + fraction},
      {"1/2", Dec, "The mark \"/\"" + fraction},
      {"FF.8", Hex, "The mark \".\"" + fraction},
      // groups that are not of three
      {"12,34,567", Dec, "The commas do not split the digits into groups of three."},
      {"1234,567", Dec, "The commas do not split the digits into groups of three."},
      {"1.000.00", Dec, "The dots do not split the digits into groups of three."},
      {"1 000,000", Dec,
       "The digits are grouped with commas and other separators at once; the number is not "
       "clear."},
      // two numbers
      {"12 34\n56", Dec, several},
      {"12  34", Dec, several},
      {"12\t34", Hex, several},
      {"255 = 0xFF", Dec, several},
      {"0x12 0x34", Hex, several},
      {"1 + 2", Dec, several},
      // outside the base
      {"12a", Dec, "The letter \"a\" is not a decimal digit."},
      {"FF", Dec, "The letter \"F\" is not a decimal digit."},
      {"1G", Hex, "The letter \"G\" is not a hexadecimal digit."},
      {"0xFFh", Hex, "The letter \"h\" is not a hexadecimal digit."},
      {"12e", Dec, "The letter \"e\" is not a decimal digit."},
      {"12 h", Hex, "The letter \"h\" is not a hexadecimal digit."},
      {"\uFF11\uFF12", Dec, "The character \"\uFF11\" is not part of a decimal number."},
      {"1,000", Hex, "The character \",\" is not part of a hexadecimal number."},
      {"$FF", Hex, "The character \"$\" is not part of a hexadecimal number."},
      {"1\x01"
       "2",
       Dec, "The character U+0001 is not part of a decimal number."},
      {"12\xFF", Dec, "The character \"\uFFFD\" is not part of a decimal number."},
      // the other base's mark
      {"0xFF", Dec, "\"0x\" marks a hexadecimal number: paste it into the HEX box."},
      {"&h10", Dec, "\"&h\" marks a hexadecimal number: paste it into the HEX box."},
      {"#12", Dec, "\"#\" marks a hexadecimal number: paste it into the HEX box."},
      // separators not alone between two digits
      {"1__000", Dec, "The separator \"_\" does not stand alone between two digits."},
      {"_12", Hex, "The separator \"_\" does not stand alone between two digits."},
      {"12'", Dec, "The separator \"'\" does not stand alone between two digits."},
      {"1,", Dec, "The separator \",\" does not stand alone between two digits."},
      {"0x FF", Hex, "The separator blank does not stand alone between two digits."},
      // blanks and apostrophes group decimal digits by three, as commas do
      {"12 5", Dec, "The blanks do not split the digits into groups of three."},
      {"10 20", Dec, "The blanks do not split the digits into groups of three."},
      {"12 34 567", Dec, "The blanks do not split the digits into groups of three."},
      {"1234 567", Dec, "The blanks do not split the digits into groups of three."},
      {"1\u00A000", Dec, "The blanks do not split the digits into groups of three."},
      {"1'5", Dec, "The apostrophes do not split the digits into groups of three."},
      {"1\u2019"
       "0000",
       Dec, "The apostrophes do not split the digits into groups of three."},
      {"1_0 000", Dec, "The blanks and underscores do not split the digits into groups of three."},
      {"000 " + std::string(50, '9'), Dec,
       "The blanks do not split the digits into groups of three."},
  };
  ExpectRefused(cases);
}

// Hexadecimal as tools print it: bytes with colons or hyphens, GUIDs, IPv6 addresses in
// full, and groups split by blanks; the case is kept and leading zeros go.
TEST(ParsePastedNumber, ReadsBytesGuidsAndIpv6InHex) {
  std::string bytes25 = "ff";
  for (int i = 1; i < 25; ++i) bytes25 += ":ff";
  const std::vector<Accepted> cases = {
      {"de:ad:be:ef", Hex, "deadbeef"},
      {"DE-AD-BE-EF", Hex, "DEADBEEF"},
      {"00-1A-2B-3C-4D-5E", Hex, "1A2B3C4D5E"},
      {"00:00", Hex, "0"},
      {" 0a:0B ", Hex, "a0B"},
      {"{ED7BA470-8E54-465E-825C-99712043E01C}", Hex, "ED7BA4708E54465E825C99712043E01C"},
      {"ed7ba470-8e54-465e-825c-99712043e01c", Hex, "ed7ba4708e54465e825c99712043e01c"},
      {"{00000000-0000-0000-0000-000000000001}", Hex, "1"},
      // an address's groups stand for four digits each
      {"2001:0db8:85a3:0000:0000:8a2e:0370:7334", Hex, "20010db885a3000000008a2e03707334"},
      {"2001:db8:0:0:8:800:200c:417a", Hex, "20010db80000000000080800200c417a"},
      {"1:2:3:4:5:6:7:8", Hex, "10002000300040005000600070008"},
      {"0:0:0:0:0:0:0:1", Hex, "1"},
      {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", Hex, std::string(32, 'f')},
      {"ab:cd:ef:01:23:45:67:8", Hex, "ab00cd00ef00010023004500670008"},
      // 25 bytes are 50 digits, a full box
      {bytes25, Hex, std::string(50, 'f')},
      // blanks split groups of one width after a first one no wider
      {"DE AD BE EF", Hex, "DEADBEEF"},
      {"DEAD BEEF", Hex, "DEADBEEF"},
      {"1 FFFF", Hex, "1FFFF"},
      {"F FF", Hex, "FFF"},
      {"ABC DEF", Hex, "ABCDEF"},
      {"DEAD_BEEF CAFE_F00D", Hex, "DEADBEEFCAFEF00D"},
  };
  ExpectAccepted(cases);
}

TEST(ParsePastedNumber, RefusesUnevenOrShortenedHexGroups) {
  const std::string shortForm =
      "\"::\" shortens an IPv6 address, and the short form is not read: paste the address "
      "written in full, with all eight groups.";
  const std::string colons =
      "The groups joined by \":\" are neither bytes of two digits nor the eight groups of an "
      "IPv6 address.";
  const std::string hyphens =
      "The groups joined by \"-\" are neither bytes of two digits nor a GUID of 8-4-4-4-12 "
      "digits.";
  const std::string blanks = "The blanks do not split the digits into groups of equal width.";
  const std::vector<Refused> cases = {
      {"2001:db8::1", Hex, shortForm},
      {"::1", Hex, shortForm},
      {"fe80::", Hex, shortForm},
      {"::", Hex, shortForm},
      {"de:ad-be", Hex, "The groups are joined by both \":\" and \"-\"; the number is not clear."},
      {"dea:d", Hex, colons},
      {"de:a", Hex, colons},
      {"1:2:3:4:5:6:7", Hex, colons},
      {"1:2:3:4:5:6:7:8:9", Hex, colons},
      {"12345:0:0:0:0:0:0:1", Hex, colons},
      {"de-a", Hex, hyphens},
      {"ED7BA470-8E54-465E-825C-99712043E01", Hex, hyphens},
      {"ED7BA4708-E54-465E-825C-99712043E01C", Hex, hyphens},
      // eight bytes or an address: two numbers
      {"00:11:22:33:44:55:66:77", Hex,
       "Eight groups of two digits joined by \":\" are eight bytes or an IPv6 address, two "
       "different numbers: the text is not read."},
      {"{ED7BA470-8E54-465E-825C-99712043E01C", Hex,
       "The brace \"{\" is not closed: a GUID in braces ends with \"}\"."},
      {"{DE-AD}", Hex,
       "The braces hold no GUID: its groups of 8, 4, 4, 4 and 12 digits are joined by \"-\"."},
      {"{}", Hex, "There is no number to paste: the braces hold no digits."},
      {"de:ad:", Hex, "The mark \":\" does not stand alone between two groups of digits."},
      {"de--ad", Hex, "The mark \"-\" does not stand alone between two groups of digits."},
      {"de:ad be:ef", Hex, "The blank between the groups is not understood."},
      {"de:ag", Hex, "The letter \"g\" is not a hexadecimal digit."},
      {"de:ad.be", Hex, "The character \".\" is not part of a hexadecimal number."},
      {"0xde:ad", Hex, "The character \":\" is not part of a hexadecimal number."},
      {"de:ad", Dec, "The letter \"d\" is not a decimal digit."},
      {"12-34", Dec, "The character \"-\" is not part of a decimal number."},
      // 26 bytes, the first one 01: 51 significant digits, more than a box takes
      {"01:23:45:67:89:ab:cd:ef:01:23:45:67:89:ab:cd:ef:01:23:45:67:89:ab:cd:ef:01:23", Hex,
       "The number has 51 hexadecimal digits; a box takes at most 50."},
      // blanks that split groups of other widths
      {"0x1 2", Hex, blanks},
      {"A B C", Hex, blanks},
      {"DEAD BE EF", Hex, blanks},
      {"DE AD BEEF", Hex, blanks},
      {"12 345 6789", Hex, blanks},
  };
  ExpectRefused(cases);
}

// Forms with another reading, or none that is exact, refused with their true cause; and
// forms that look alike, read as before.
TEST(ParsePastedNumber, RefusesSecondReadingsByTheirCause) {
  const auto binary = [](const char* mark, NumberBase base) {
    return "\"" + std::string(mark) + "\" marks a binary number, which is not read here" +
           (base == Hex ? "; if the digits are hexadecimal, write \"0x\" in front of them."
                        : ": only decimal and hexadecimal numbers can be pasted.");
  };
  const std::string threes =
      "The digits are grouped by three, as decimal numbers are written: paste it into the DEC "
      "box.";
  const std::string bigInt =
      "A BigInt's \"n\" ends the number, and without \"0x\" its digits are decimal: paste it "
      "into the DEC box.";
  const std::string scientific =
      "The number is written in scientific notation, which may be rounded to its first "
      "digits: copy it with all its digits.";
  const auto invisible = [](const char* code, const char* name, NumberBase base) {
    return "The invisible character " + std::string(code) + " (" + name + ") is not part of a " +
           (base == Hex ? "hexadecimal" : "decimal") + " number.";
  };
  std::string groups17 = "100";
  for (int i = 1; i < 17; ++i) groups17 += " 000";
  const std::vector<Refused> cases = {
      // "0b" marks binary in code
      {"0b1010", Hex, binary("0b", Hex)},
      {"0B1111_0000", Hex, binary("0B", Hex)},
      {" 0b1 ", Hex, binary("0b", Hex)},
      {"0b1010n", Hex, binary("0b", Hex)},
      {"0b1010", Dec, binary("0b", Dec)},
      // decimal digits grouped by three, in HEX without a mark
      {"1 234 567 890", Hex, threes},
      {"123 456", Hex, threes},
      {"1\u00A0000", Hex, threes},
      {"1_000_000", Hex, threes},
      {"1'000", Hex, threes},
      // 51 of them: too long for either box, and so refused by its count
      {groups17, Hex, "The number has 51 decimal digits; a box takes at most 50."},
      // scientific notation, from spreadsheets and calculators
      {"1.23457E+19", Dec, scientific},
      {"1e10", Dec, scientific},
      {"6.02e23", Dec, scientific},
      {"1,5E-3", Dec, scientific},
      {"1E\u221210", Dec, scientific},
      {"1.23457E+19", Hex, scientific},
      {"6.02e23", Hex, scientific},
      {"1E+19", Hex, scientific},
      {"1e5x", Dec, "The letter \"e\" is not a decimal digit."},
      {"e5", Dec, "The letter \"e\" is not a decimal digit."},
      {"1.5e", Dec, "The letter \"e\" is not a decimal digit."},
      // a BigInt's "n" after digits of the other base, or where no BigInt has it
      {"123n", Hex, bigInt},
      {"1_000n", Hex, bigInt},
      {"ffn", Hex, "The letter \"n\" is not a hexadecimal digit."},
      {"#ffn", Hex, "The letter \"n\" is not a hexadecimal digit."},
      {"0xffn", Dec, "\"0x\" marks a hexadecimal number: paste it into the HEX box."},
      {"12nn", Dec, "The letter \"n\" is not a decimal digit."},
      {"n", Dec, "The letter \"n\" is not a decimal digit."},
      // invisible characters, anywhere but the blanks around the number
      {"1\u200B000", Dec, invisible("U+200B", "zero width space", Dec)},
      {"1\u2060000", Dec, invisible("U+2060", "word joiner", Dec)},
      {"1\u00AD000", Dec, invisible("U+00AD", "soft hyphen", Dec)},
      {"FF\uFEFFFF", Hex, invisible("U+FEFF", "zero width no-break space", Hex)},
      {"\u200E42", Dec, invisible("U+200E", "left-to-right mark", Dec)},
      {"de:ad\u200D:be", Hex, invisible("U+200D", "zero width joiner", Hex)},
      {"12\u2066", Hex, invisible("U+2066", "left-to-right isolate", Hex)},
      // the dotted MAC form is hexadecimal, three groups of four
      {"0011.2233.4455", Dec,
       "The text has the form of a MAC address, three groups of four digits joined by dots, "
       "whose digits are hexadecimal: paste it into the HEX box."},
      {"00a1.2233.4455", Dec,
       "The text has the form of a MAC address, three groups of four digits joined by dots, "
       "whose digits are hexadecimal: paste it into the HEX box."},
      {"0011.2233.445", Dec, "The dots do not split the digits into groups of three."},
      {"0011.2233.445", Hex, "The mark \".\" makes a fraction: only whole numbers can be pasted."},
      {"0x0011.2233.4455", Hex,
       "The mark \".\" makes a fraction: only whole numbers can be pasted."},
  };
  ExpectRefused(cases);
  const std::vector<Accepted> alike = {
      {"0011.2233.4455", Hex, "1122334455"},
      {" AABB.ccdd.EEFF\r\n", Hex, "AABBccddEEFF"},
      {"0xffn", Hex, "ff"},
      {"0XFF_FFn", Hex, "FFFF"},
      {"123n", Dec, "123"},
      {"1_000n", Dec, "1000"},
      {"0n", Dec, "0"},
      {"1 234 567 890", Dec, "1234567890"},
      {"\u200B42\u200B", Dec, "42"},
      // hexadecimal digits that only look like the forms above
      {"0x0b1010", Hex, "b1010"},
      {"0B12", Hex, "B12"},
      {"0B 00", Hex, "B00"},
      {"1E10", Hex, "1E10"},
      {"1E-20", Hex, "1E20"},
      {"0x1 234", Hex, "1234"},
      {"123 456h", Hex, "123456"},
      {"1234 5678", Hex, "12345678"},
      {"ABC DEF", Hex, "ABCDEF"},
  };
  ExpectAccepted(alike);
}

struct PointCase {
  std::string text;
  std::string withDot;      // digits or refusal where the decimal point is "."
  std::string withComma;    // the same where it is ","
  std::string withNeither;  // the same where it is U+066B, as in Arabic and Persian
};

// One comma or dot before a group of three is thousands or a fraction, by the reader's
// decimal point: "." in English and in the C locale, "," in German and French. Two or
// more groups, and the other separators, read the same everywhere.
TEST(ParsePastedNumber, ALoneGroupFollowsTheDecimalPoint) {
  const auto point = [](const char* mark) {
    return "The mark \"" + std::string(mark) +
           "\" could make a fraction, as it is the decimal point here: one group of three "
           "after it is not read as thousands.";
  };
  const auto neither = [](const char* mark) {
    return "The mark \"" + std::string(mark) +
           "\" could make a fraction where the number was written, as the decimal point here "
           "is \"\u066B\": one group of three after it is not read as thousands.";
  };
  const std::string fraction = " makes a fraction: only whole numbers can be pasted.";
  const std::string blanks = "The blanks do not split the digits into groups of three.";
  const std::vector<PointCase> cases = {
      {"3.141", point("."), "3141", neither(".")},
      {"2.718", point("."), "2718", neither(".")},
      {"12.345", point("."), "12345", neither(".")},
      {"1.000", point("."), "1000", neither(".")},
      {"1,000", "1000", point(","), neither(",")},
      {"999,999", "999999", point(","), neither(",")},
      {"1,000,000", "1000000", "1000000", "1000000"},
      {"1.000.000", "1000000", "1000000", "1000000"},
      {"1,5", "The mark \",\"" + fraction, "The mark \",\"" + fraction,
       "The mark \",\"" + fraction},
      {"0.500", "The mark \".\"" + fraction, "The mark \".\"" + fraction,
       "The mark \".\"" + fraction},
      {"1 000", "1000", "1000", "1000"},
      {"1'000'000", "1000000", "1000000", "1000000"},
      {"10 20", blanks, blanks, blanks},
  };
  for (const auto& c : cases) {
    for (const auto& [decimalPoint, want] :
         {std::pair{U'.', c.withDot}, std::pair{U',', c.withComma},
          std::pair{U'\u066B', c.withNeither}}) {
      const PastedNumber got = ParsePastedNumber(c.text, Dec, decimalPoint);
      const bool accepted = want.find_first_not_of("0123456789") == std::string::npos;
      EXPECT_EQ(accepted ? got.Digits : got.Refusal, want)
          << "\"" << c.text << "\" where the decimal point is U+" << std::hex
          << unsigned(decimalPoint) << std::dec;
      EXPECT_EQ(got.Accepted(), accepted) << "\"" << c.text << "\"";
    }
  }
}

TEST(ParsePastedNumber, ReadsBackWhatTheCopyFormatsWrite) {
  for (const std::string& d : {std::string("7"), std::string("1000"), std::string(50, '9')})
    EXPECT_EQ(ParsePastedNumber(CopyGrouped(d, Dec), Dec).Digits, d);
  for (const std::string& h : {std::string("F"), std::string("10000"), Hex50}) {
    EXPECT_EQ(ParsePastedNumber(CopyGrouped(h, Hex), Hex).Digits, h);
    EXPECT_EQ(ParsePastedNumber(CopyWith0x(h), Hex).Digits, h);
  }
  // "DEC = 0xHEX" is two numbers by design: it is meant for code and notes.
  EXPECT_FALSE(ParsePastedNumber(CopyBoth(Dec61, Hex50), Dec).Accepted());
}

struct LimitCase {
  std::string text;
  NumberBase base;
  std::string digits;   // accepted with these digits, or
  std::string refusal;  // refused with this message
};

// The limit of 50 digits counts the number's significant digits, after the zeros that pad
// it and whatever marks and separators it is written with; a longer number is refused,
// never cut into another one.
TEST(ParsePastedNumber, FiftySignificantDigitsAtMost) {
  const std::string z62(62, '0');
  const std::string sha256 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
  const std::string max128 = "340282366920938463463374607431768211455";  // 2^128 - 1
  const auto hexDigits = [](int n) {
    return "The number has " + std::to_string(n) + " hexadecimal digits; a box takes at most 50.";
  };
  const auto decDigits = [](int n) {
    return "The number has " + std::to_string(n) + " decimal digits; a box takes at most 50.";
  };
  const std::vector<LimitCase> cases = {
      // 256-bit words as logs and contract tools print them, zero-padded to 64 digits
      {"0x" + z62 + "ff", Hex, "ff", ""},
      {"&H" + z62 + "FF", Hex, "FF", ""},
      {"#" + z62 + "01", Hex, "1", ""},
      {z62 + "FFh", Hex, "FF", ""},
      {"0x0000_0000_0000_0000_0000_0000_0000_0000_0000_0000_0000_0000_0000_0000_dead_beef", Hex,
       "deadbeef", ""},
      {std::string(82 - 3, '0') + "123", Dec, "123", ""},
      {"000 000 123", Dec, "123", ""},
      {"0_000_007", Dec, "7", ""},
      // all zeros: zero, however long
      {"0x" + std::string(64, '0'), Hex, "0", ""},
      {"0000 0000 0000", Hex, "0", ""},
      {std::string(70, '0'), Dec, "0", ""},
      // exactly 50 significant digits, padded or not, and 51
      {std::string(50, 'F'), Hex, std::string(50, 'F'), ""},
      {"0x" + std::string(14, '0') + std::string(50, 'F'), Hex, std::string(50, 'F'), ""},
      {"1" + std::string(50, '0'), Hex, "", hexDigits(51)},
      {"0x0" + std::string(51, 'a'), Hex, "", hexDigits(51)},
      {std::string(50, '9'), Dec, std::string(50, '9'), ""},
      {"000" + std::string(50, '9'), Dec, std::string(50, '9'), ""},
      {"1" + std::string(50, '0'), Dec, "", decDigits(51)},
      {"00" + std::string(51, '9'), Dec, "", decDigits(51)},
      // hashes and other long numbers: refused, never cut to their first 50 digits
      {sha256, Hex, "", hexDigits(64)},
      {"0x" + sha256, Hex, "", hexDigits(64)},
      {"0x" + z62 + "1" + std::string(50, '0'), Hex, "", hexDigits(51)},
      {Dec61, Dec, "", decDigits(61)},
      {CopyGrouped(Dec61, Dec), Dec, "", decDigits(61)},
      // grouped 128-bit numbers, one of them padded to 48 digits
      {"340,282,366,920,938,463,463,374,607,431,768,211,455", Dec, max128, ""},
      {"000 000 000 340 282 366 920 938 463 463 374 607 431 768 211 455", Dec, max128, ""},
      {"FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF", Hex, std::string(32, 'F'), ""},
      {"0x0000_0000_ffff_ffff_ffff_ffff_ffff_ffff_ffff_ffff", Hex, std::string(32, 'f'), ""},
  };
  for (const auto& c : cases) {
    const PastedNumber got = ParsePastedNumber(c.text, c.base);
    EXPECT_EQ(got.Digits, c.digits) << "\"" << c.text << "\"";
    EXPECT_EQ(got.Refusal, c.refusal) << "\"" << c.text << "\"";
  }
}

// Random numbers of 0 to 60 digits, padded with up to 70 zeros and written in one of the
// forms, read back and compared by value with GMP: accepted exactly when the number has at
// most 50 significant digits. Seed fixed and shown.
TEST(ParsePastedNumber, PaddedNumbersAgainstGmp) {
  const unsigned seed = 20261224;
  std::mt19937 rng(seed);
  for (int i = 0; i < 4000; ++i) {
    const NumberBase base = i % 2 ? Hex : Dec;
    const int radix = base == Hex ? 16 : 10;
    const char* const alphabet = "0123456789abcdefABCDEF";
    std::string digits(rng() % 71, '0');
    const int significant = static_cast<int>(rng() % 61);
    for (int k = 0; k < significant; ++k) {
      const char c = alphabet[rng() % (base == Hex ? 22 : 10)];
      digits += k == 0 && c == '0' ? '1' : c;
    }
    if (digits.empty()) digits = "0";
    std::string text;
    const unsigned form = rng() % 3;
    if (base == Hex && form == 1) text = "0x";
    for (std::size_t k = 0; k < digits.size(); ++k) {
      // hex in words of four, decimal in groups of three
      if (form == 2 && k > 0 && (digits.size() - k) % (base == Hex ? 4 : 3) == 0) text += " ";
      text += digits[k];
    }
    const mpz_class want(digits, radix);
    const PastedNumber got = ParsePastedNumber(text, base);
    const std::string trace =
        "seed " + std::to_string(seed) + ", case " + std::to_string(i) + ": \"" + text + "\"";
    if (significant <= 50) {
      ASSERT_TRUE(got.Accepted()) << trace << ": " << got.Refusal;
      EXPECT_EQ(mpz_class(got.Digits, radix), want) << trace << " gave " << got.Digits;
      EXPECT_EQ(got.Digits.size(), want == 0 ? 1 : want.get_str(radix).size()) << trace;
    } else {
      EXPECT_EQ(got.Refusal, "The number has " + std::to_string(want.get_str(radix).size()) +
                                 (base == Hex ? " hexadecimal" : " decimal") +
                                 " digits; a box takes at most 50.")
          << trace;
    }
  }
}

// A text longer than 64 KiB is refused before it is read, whatever it holds; up to that
// size it is read as any other.
TEST(ParsePastedNumber, TextsBeyond64KiBRefused) {
  const std::string tooLong = "The text is too long to be a number: a box takes at most 50 digits.";
  const std::size_t limit = 64 * 1024;
  EXPECT_EQ(ParsePastedNumber(std::string(limit - 1, '0') + "7", Dec).Digits, "7");
  EXPECT_EQ(ParsePastedNumber(std::string(limit - 2, ' ') + "ff", Hex).Digits, "ff");
  for (const std::string& text :
       {std::string(limit, '0') + "7", std::string(limit + 1, ' '), std::string(10 * limit, 'x')}) {
    for (NumberBase base : {Dec, Hex}) {
      const PastedNumber got = ParsePastedNumber(text, base);
      EXPECT_EQ(got.Refusal, tooLong) << text.size() << " characters";
      EXPECT_EQ(got.Digits, "");
    }
  }
  EXPECT_EQ(RefuseLongText().Refusal, tooLong);
}

struct CopyCase {
  std::string dec, hex;
  std::string with0x, groupedDec, groupedHex, both;
};

TEST(CopyFormats, EmptyOneDigitAndLongest) {
  const std::string& dec61 = Dec61;
  ASSERT_EQ(dec61.size(), 61u);
  const std::vector<CopyCase> cases = {
      {"", "", "0x0", "", "", "0 = 0x0"},
      {"", "0", "0x0", "", "0", "0 = 0x0"},
      {"7", "7", "0x7", "7", "7", "7 = 0x7"},
      {"1000", "3E8", "0x3E8", "1 000", "3E8", "1000 = 0x3E8"},
      {"65536", "10000", "0x10000", "65 536", "1 0000", "65536 = 0x10000"},
      {dec61, Hex50, "0x" + Hex50,
       "1 606 938 044 258 990 275 541 962 092 341 162 602 522 202 993 782 792 835 301 375",
       "FF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF", dec61 + " = 0x" + Hex50},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CopyWith0x(c.hex), c.with0x) << c.hex;
    EXPECT_EQ(CopyGrouped(c.dec, Dec), c.groupedDec) << c.dec;
    EXPECT_EQ(CopyGrouped(c.hex, Hex), c.groupedHex) << c.hex;
    EXPECT_EQ(CopyBoth(c.dec, c.hex), c.both) << c.dec << " " << c.hex;
  }
}

struct HexFormCase {
  std::string hex, lower, wholeBytes, binary;
};

// The hex box's own texts: empty, the "0" it shows when the decimal box is emptied, odd and
// even digit counts, and the longest.
TEST(CopyFormats, LowerCaseWholeBytesAndBinary) {
  const std::vector<HexFormCase> cases = {
      {"", "", "", ""},
      {"0", "0", "00", "0"},
      {"1", "1", "01", "1"},
      {"A", "a", "0A", "1010"},
      {"FF", "ff", "FF", "11111111"},
      {"FFF", "fff", "0FFF", "111111111111"},
      {"3E8", "3e8", "03E8", "1111101000"},
      {"10", "10", "10", "10000"},
      {"DEADBEEF", "deadbeef", "DEADBEEF", "11011110101011011011111011101111"},
      {"7" + std::string(48, '0'), "7" + std::string(48, '0'), "07" + std::string(48, '0'),
       "111" + std::string(192, '0')},
      {Hex50, std::string(50, 'f'), Hex50, std::string(200, '1')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CopyLowerCase(c.hex), c.lower) << "\"" << c.hex << "\"";
    EXPECT_EQ(CopyWholeBytes(c.hex), c.wholeBytes) << "\"" << c.hex << "\"";
    EXPECT_EQ(CopyBinary(c.hex), c.binary) << "\"" << c.hex << "\"";
  }
}

// Random hex box texts of 1 to 50 digits, as the box holds them (upper case, no leading
// zero), against GMP's own writing of the value. Seed fixed and shown.
TEST(CopyFormats, HexFormsAgainstGmp) {
  const unsigned seed = 20261225;
  std::mt19937 rng(seed);
  const char* const digits = "0123456789ABCDEF";
  for (int i = 0; i < 3000; ++i) {
    std::string hex(1 + rng() % 50, '0');
    for (char& c : hex) c = digits[rng() % 16];
    if (hex[0] == '0') hex[0] = digits[1 + rng() % 15];
    const mpz_class value(hex, 16);
    const std::string trace =
        "seed " + std::to_string(seed) + ", case " + std::to_string(i) + ": \"" + hex + "\"";
    EXPECT_EQ(CopyLowerCase(hex), value.get_str(16)) << trace;
    EXPECT_EQ(CopyBinary(hex), value.get_str(2)) << trace;
    const std::string bytes = CopyWholeBytes(hex);
    EXPECT_EQ(mpz_class(bytes, 16), value) << trace << " gave " << bytes;
    EXPECT_EQ(bytes.size(), 2 * ((mpz_sizeinbase(value.get_mpz_t(), 2) + 7) / 8)) << trace;
  }
}

struct BitsCase {
  std::string hex;
  unsigned long long bits;
};

TEST(BitLength, FromLengthAndFirstDigit) {
  const std::vector<BitsCase> cases = {
      {"", 0},      {"0", 0},     {"000", 0},
      {"1", 1},     {"2", 2},     {"3", 2},
      {"4", 3},     {"7", 3},     {"8", 4},
      {"F", 4},     {"f", 4},     {"10", 5},
      {"0010", 5},  {"FF", 8},    {"100", 9},
      {"7FFF", 15}, {Hex50, 200}, {"1" + std::string(49, '0'), 197},
  };
  for (const auto& c : cases) EXPECT_EQ(BitLength(c.hex), c.bits) << "\"" << c.hex << "\"";
}

struct SizeCase {
  NumberBase box;
  std::string boxText, hex, text;
};

TEST(SizeText, AtTheLimits) {
  const std::vector<SizeCase> cases = {
      // empty boxes, and the hex box's "0" when the decimal box was emptied
      {Hex, "", "", "0 hex digits, 0 bits, 0 bytes"},
      {Dec, "", "", "0 decimal digits, 0 bits, 0 bytes"},
      {Dec, "", "0", "0 decimal digits, 0 bits, 0 bytes"},
      {Hex, "0", "0", "1 hex digit, 0 bits, 0 bytes"},
      // one digit: singular words
      {Hex, "1", "1", "1 hex digit, 1 bit, 1 byte"},
      {Dec, "8", "8", "1 decimal digit, 4 bits, 1 byte"},
      {Hex, "FF", "FF", "2 hex digits, 8 bits, 1 byte"},
      {Dec, "256", "100", "3 decimal digits, 9 bits, 2 bytes"},
      // 42 hex digits whose first one is 3: 166 bits, 21 bytes
      {Hex, "3" + std::string(41, 'F'), "3" + std::string(41, 'F'),
       "42 hex digits, 166 bits, 21 bytes"},
      // fifty hex digits and their 61 decimal digits
      {Hex, Hex50, Hex50, "50 hex digits, 200 bits, 25 bytes"},
      {Dec, Dec61, Hex50, "61 decimal digits, 200 bits, 25 bytes"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SizeText(c.box, c.boxText, c.hex), c.text) << "\"" << c.boxText << "\"";
}

}  // namespace
}  // namespace zelvar
