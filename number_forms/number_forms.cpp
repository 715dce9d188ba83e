// Number forms: Paste Number's reading of written numbers, the copy formats and the size
// text, on UTF-8 text.

#include "number_forms/number_forms.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <locale>
#include <optional>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "number_forms/machine_forms.h"
#include "number_forms/text_internal.h"

namespace zelvar {

namespace {

// UTF-8 and UTF-32 through the standard library's converter, which knows no locale.
using Utf8Converter = std::codecvt<char32_t, char8_t, std::mbstate_t>;

const Utf8Converter& Utf8() { return std::use_facet<Utf8Converter>(std::locale::classic()); }

}  // namespace

namespace forms_internal {

std::u32string Decode(std::string_view text) {
  std::u32string out(text.size(), U'\0');
  const auto* from = reinterpret_cast<const char8_t*>(text.data());
  const auto* const end = from + text.size();
  char32_t* to = out.data();
  while (from != end) {
    std::mbstate_t state{};
    const char8_t* from_next = from;
    char32_t* to_next = to;
    Utf8().in(state, from, end, from_next, to, out.data() + out.size(), to_next);
    from = from_next;
    to = to_next;
    if (from != end) {
      *to++ = U'\uFFFD';
      ++from;
    }
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out(text.size() * Utf8().max_length(), '\0');
  std::mbstate_t state{};
  const char32_t* from_next = text.data();
  char8_t* to_next = nullptr;
  auto* const to = reinterpret_cast<char8_t*>(out.data());
  Utf8().out(state, text.data(), text.data() + text.size(), from_next, to, to + out.size(),
             to_next);
  out.resize(static_cast<std::size_t>(to_next - to));
  return out;
}

bool IsBlank(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

bool IsSign(char32_t c) { return c == U'+' || c == U'-' || c == U'\u2212'; }

std::string CodePoint(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

}  // namespace forms_internal

using namespace forms_internal;

namespace {

bool IsDigit(char32_t c, NumberBase base) {
  const int value = HexDigitValue(c);
  return value >= 0 && (value <= 9 || base == NumberBase::Hex);
}

bool IsGroupMark(char32_t c) { return c == U',' || c == U'.'; }

bool IsSeparator(char32_t c, NumberBase base) {
  switch (c) {
    case U' ':
    case U'\u00A0':
    case U'\u2009':
    case U'\u202F':
    case U'_':
    case U'\'':
    case U'\u2019':
      return true;
    default:
      return base == NumberBase::Dec && IsGroupMark(c);
  }
}

bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// The length of a base mark at the front of s ("0x", "&h", "#"), or 0.
std::size_t PrefixLength(std::u32string_view s) {
  if (s.size() >= 2 && ((s[0] == U'0' && (s[1] == U'x' || s[1] == U'X')) ||
                        (s[0] == U'&' && (s[1] == U'h' || s[1] == U'H'))))
    return 2;
  return !s.empty() && s[0] == U'#' ? 1 : 0;
}

// A character as the user can recognise it in a message: quoted when it can be seen,
// by its code point when it cannot.
std::string Shown(char32_t c) {
  const bool invisible = c < 0x21 || (c >= 0x7F && c <= 0xA0) || IsBlank(c) ||
                         (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
                         (c >= 0x2060 && c <= 0x2064);
  if (invisible) return CodePoint(c);
  // Built by appending: GCC 12 at -O3 misreads "\"" + std::string as an overlapping copy.
  std::string quoted = "\"";
  quoted += Encode(std::u32string_view(&c, 1));
  quoted += '"';
  return quoted;
}

std::string SeparatorName(char32_t c) {
  switch (c) {
    case U' ':
      return "blank";
    case U'\u00A0':
      return "no-break blank";
    case U'\u2009':
      return "thin blank";
    case U'\u202F':
      return "narrow no-break blank";
    default:
      return Shown(c);
  }
}

const char* BaseName(NumberBase base) {
  return base == NumberBase::Hex ? "hexadecimal" : "decimal";
}

PastedNumber Refuse(std::string why) { return {{}, std::move(why)}; }

// The digits as written, without their leading zeros ("0" for zero), or the refusal of a
// number too long for a box: cutting it would give another number.
PastedNumber WithinLimit(std::string digits, NumberBase base) {
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
  digits.erase(0, first);
  if (digits.size() > kLongestNumber)
    return Refuse("The number has " + std::to_string(digits.size()) + " " + BaseName(base) +
                  " digits; a box takes at most " + std::to_string(kLongestNumber) + ".");
  return {std::move(digits), {}};
}

// The digits of s in base, whatever stands between them, as WithinLimit takes them.
PastedNumber ReadDigits(std::u32string_view s, NumberBase base) {
  std::string digits;
  for (char32_t c : s)
    if (IsDigit(c, base)) digits.push_back(static_cast<char>(c));
  return WithinLimit(std::move(digits), base);
}

PastedNumber RefuseCharacter(char32_t c, NumberBase base) {
  return Refuse("The character " + Shown(c) + " is not part of a " + BaseName(base) + " number.");
}

std::string FractionReason(char32_t mark) {
  return "The mark " + Shown(mark) + " makes a fraction: only whole numbers can be pasted.";
}

// More than one number: blanks that do not stand alone between two digits, or a base
// mark in front of a later part, with digits on both sides.
bool HoldsSeveralNumbers(std::u32string_view body, NumberBase base) {
  int partsWithDigits = 0;
  bool apart = false;
  std::size_t i = 0;
  while (i < body.size()) {
    const std::size_t start = i;
    while (i < body.size() && !IsBlank(body[i])) ++i;
    const std::u32string_view part = body.substr(start, i - start);
    if (std::any_of(part.begin(), part.end(), [base](char32_t c) { return IsDigit(c, base); })) {
      ++partsWithDigits;
      if (partsWithDigits > 1 && PrefixLength(part) > 0) apart = true;
    }
    const std::size_t runStart = i;
    while (i < body.size() && IsBlank(body[i])) ++i;
    if (i > runStart) {
      const bool lone = i - runStart == 1 && IsSeparator(body[runStart], base) && runStart > 0 &&
                        i < body.size() && IsDigit(body[runStart - 1], base) &&
                        IsDigit(body[i], base);
      if (!lone) apart = true;
    }
  }
  return partsWithDigits > 1 && apart;
}

// Commas or dots must split the digits into groups of three, the first group of one to
// three digits; anything else is a fraction or a grouping the program does not guess at.
// A single mark that is the user's decimal point has two readings, and neither is taken;
// where the decimal point is neither mark, a single one of either is refused alike.
std::string CheckGroupMarks(std::u32string_view body, char32_t decimalPoint) {
  std::size_t commas = 0, dots = 0, others = 0;
  for (char32_t c : body) {
    if (c == U',') ++commas;
    if (c == U'.') ++dots;
    if (IsSeparator(c, NumberBase::Hex)) ++others;
  }
  if (commas + dots == 0) return {};
  const std::size_t lastMark = body.find_last_of(U",.");
  if (commas > 0 && dots > 0) return FractionReason(body[lastMark]);
  const std::size_t firstMark = body.find_first_of(U",.");
  const bool zeroFront =
      body.substr(0, firstMark).find_first_not_of(U"0'_ \u00A0\u2009\u202F\u2019") ==
      std::u32string_view::npos;
  if ((commas + dots == 1 && body.size() - lastMark - 1 != 3) || zeroFront)
    return FractionReason(body[lastMark]);
  const std::string marks = commas > 0 ? "commas" : "dots";
  if (others > 0)
    return "The digits are grouped with " + marks +
           " and other separators at once; the number is not clear.";
  std::size_t group = 0;
  bool first = true;
  for (char32_t c : body) {
    if (IsGroupMark(c)) {
      if (first ? group > 3 : group != 3) break;
      first = false;
      group = 0;
    } else {
      ++group;
    }
  }
  if (group != 3) return "The " + marks + " do not split the digits into groups of three.";
  if (commas + dots == 1 && body[lastMark] == decimalPoint)
    return "The mark " + Shown(decimalPoint) +
           " could make a fraction, as it is the decimal point here: one group of three after "
           "it is not read as thousands.";
  // Neither mark is the decimal point here, so the text's own is not known: either may be.
  if (commas + dots == 1 && decimalPoint != U'.' && decimalPoint != U',')
    return "The mark " + Shown(body[lastMark]) +
           " could make a fraction where the number was written, as the decimal point here is " +
           Shown(decimalPoint) + ": one group of three after it is not read as thousands.";
  return {};
}

// Blanks and apostrophes group decimal digits by three, as commas do; underscores, as
// code writes them, group freely unless they stand in such a number.
std::string CheckThrees(std::u32string_view body) {
  bool blank = false, apostrophe = false, underscore = false;
  for (char32_t c : body) {
    blank = blank || IsBlank(c);
    apostrophe = apostrophe || c == U'\'' || c == U'\u2019';
    underscore = underscore || c == U'_';
  }
  if (!blank && !apostrophe) return {};
  std::size_t group = 0;
  bool first = true, threes = true;
  for (char32_t c : body) {
    if (IsDigit(c, NumberBase::Dec)) {
      ++group;
      continue;
    }
    threes = threes && (first ? group <= 3 : group == 3);
    first = false;
    group = 0;
  }
  if (threes && group == 3) return {};
  std::string names = blank ? "blanks" : "";
  for (const auto& [present, name] :
       {std::pair{apostrophe, "apostrophes"}, std::pair{underscore, "underscores"}}) {
    if (present) names += (names.empty() ? "" : " and ") + std::string(name);
  }
  return "The " + names + " do not split the digits into groups of three.";
}

// Blanks split hexadecimal digits into groups of one width after a first one no wider:
// bytes ("DE AD BE EF") or words ("1 FFFF"). Groups of one digit are no grouping anyone
// writes; "0x1 2" may be two numbers. Other separators stay inside a group.
std::string CheckHexBlanks(std::u32string_view body) {
  std::vector<std::size_t> widths(1, 0);
  for (char32_t c : body) {
    if (IsDigit(c, NumberBase::Hex)) ++widths.back();
    if (IsBlank(c)) widths.push_back(0);
  }
  if (widths.size() == 1) return {};
  const std::size_t width = widths[1];
  const bool even =
      width >= 2 && widths[0] <= width &&
      std::all_of(widths.begin() + 1, widths.end(), [width](std::size_t w) { return w == width; });
  return even ? "" : "The blanks do not split the digits into groups of equal width.";
}

// Hexadecimal groups joined by ":" or "-", without a mark of the base: bytes of two digits
// as MAC addresses, fingerprints and dumps write them, a GUID (8-4-4-4-12, in braces or
// not), or an IPv6 address in full. Each form has one reading, or the text is refused.
PastedNumber ReadJoinedHex(std::u32string_view s) {
  std::u32string_view body = s;
  const bool braced = s.front() == U'{';
  if (braced) {
    if (s.size() < 2 || s.back() != U'}')
      return Refuse("The brace \"{\" is not closed: a GUID in braces ends with \"}\".");
    body = s.substr(1, s.size() - 2);
  }
  if (body.find(U"::") != std::u32string_view::npos)
    return Refuse(
        "\"::\" shortens an IPv6 address, and the short form is not read: paste the address "
        "written in full, with all eight groups.");
  char32_t joiner = 0;
  std::vector<std::size_t> widths(1, 0);
  std::string digits;
  for (char32_t c : body) {
    if (IsDigit(c, NumberBase::Hex)) {
      ++widths.back();
      digits.push_back(static_cast<char>(c));
    } else if (c == U':' || c == U'-') {
      if (joiner != 0 && c != joiner)
        return Refuse("The groups are joined by both \":\" and \"-\"; the number is not clear.");
      joiner = c;
      widths.push_back(0);
    } else if (IsAsciiLetter(c)) {
      return Refuse("The letter " + Shown(c) + " is not a hexadecimal digit.");
    } else if (IsBlank(c) && IsSeparator(c, NumberBase::Hex)) {
      return Refuse("The " + SeparatorName(c) + " between the groups is not understood.");
    } else {
      return RefuseCharacter(c, NumberBase::Hex);
    }
  }
  if (std::find(widths.begin(), widths.end(), 0) != widths.end())
    return Refuse(joiner == 0 ? "There is no number to paste: the braces hold no digits."
                              : "The mark " + Shown(joiner) +
                                    " does not stand alone between two groups of digits.");
  const bool bytes =
      std::all_of(widths.begin(), widths.end(), [](std::size_t w) { return w == 2; });
  const bool guid = joiner == U'-' && widths == std::vector<std::size_t>{8, 4, 4, 4, 12};
  const bool ipv6 = joiner == U':' && widths.size() == 8 &&
                    std::all_of(widths.begin(), widths.end(), [](std::size_t w) { return w <= 4; });
  if (braced && !guid)
    return Refuse(
        "The braces hold no GUID: its groups of 8, 4, 4, 4 and 12 digits are joined by "
        "\"-\".");
  if (ipv6 && bytes)
    return Refuse(
        "Eight groups of two digits joined by \":\" are eight bytes or an IPv6 address, two "
        "different numbers: the text is not read.");
  if (ipv6) {
    // Each group of an address stands for four digits.
    std::string padded;
    std::size_t at = 0;
    for (std::size_t w : widths) {
      padded.append(4 - w, '0').append(digits, at, w);
      at += w;
    }
    digits = std::move(padded);
  }
  if (guid || bytes || ipv6) return WithinLimit(std::move(digits), NumberBase::Hex);
  if (joiner == U':')
    return Refuse(
        "The groups joined by \":\" are neither bytes of two digits nor the eight groups of an "
        "IPv6 address.");
  return Refuse(
      "The groups joined by \"-\" are neither bytes of two digits nor a GUID of 8-4-4-4-12 "
      "digits.");
}

// Characters that show as nothing, or nearly so, and ride along with copied text: named
// in a refusal, as the user cannot see what is wrong.
const char* InvisibleName(char32_t c) {
  switch (c) {
    case U'\u00AD':
      return "soft hyphen";
    case U'\u034F':
      return "combining grapheme joiner";
    case U'\u061C':
      return "Arabic letter mark";
    case U'\u180E':
      return "Mongolian vowel separator";
    case U'\u200B':
      return "zero width space";
    case U'\u200C':
      return "zero width non-joiner";
    case U'\u200D':
      return "zero width joiner";
    case U'\u200E':
      return "left-to-right mark";
    case U'\u200F':
      return "right-to-left mark";
    case U'\u202A':
      return "left-to-right embedding";
    case U'\u202B':
      return "right-to-left embedding";
    case U'\u202C':
      return "pop directional formatting";
    case U'\u202D':
      return "left-to-right override";
    case U'\u202E':
      return "right-to-left override";
    case U'\u2060':
      return "word joiner";
    case U'\u2061':
      return "function application";
    case U'\u2062':
      return "invisible times";
    case U'\u2063':
      return "invisible separator";
    case U'\u2064':
      return "invisible plus";
    case U'\u2066':
      return "left-to-right isolate";
    case U'\u2067':
      return "right-to-left isolate";
    case U'\u2068':
      return "first strong isolate";
    case U'\u2069':
      return "pop directional isolate";
    case U'\uFEFF':
      return "zero width no-break space";
    default:
      return nullptr;
  }
}

// Scientific notation as spreadsheets and calculators write it: "1.23457E+19", "6.02e23",
// "1e10". Its digits may have been rounded away, so no form of it is read. Hexadecimal
// digits can spell it too ("1E10", and "1E-20" as two bytes): on that side only a point
// or a sign other than "-" tells it apart.
bool IsScientific(std::u32string_view s, NumberBase base) {
  std::size_t i = 0, mantissa = 0;
  while (i < s.size() && IsDigit(s[i], NumberBase::Dec)) ++i, ++mantissa;
  bool told = i < s.size() && IsGroupMark(s[i]);
  if (told)
    for (++i; i < s.size() && IsDigit(s[i], NumberBase::Dec); ++i) ++mantissa;
  if (mantissa == 0 || i == s.size() || (s[i] != U'e' && s[i] != U'E')) return false;
  ++i;
  if (i < s.size() && IsSign(s[i])) {
    told = told || s[i] != U'-';
    ++i;
  }
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (!IsDigit(s[i], NumberBase::Dec)) return false;
  return base == NumberBase::Dec || told;
}

// "0b" right before binary digits: a binary literal in code, whose other reading as the
// hexadecimal 0B... would be another number. A BigInt's "n" may end it.
bool IsBinaryLiteral(std::u32string_view s) {
  if (s.size() < 3 || s[0] != U'0' || (s[1] != U'b' && s[1] != U'B') ||
      (s[2] != U'0' && s[2] != U'1'))
    return false;
  if (s.back() == U'n') s.remove_suffix(1);
  return std::all_of(s.begin() + 2, s.end(), [](char32_t c) {
    return c == U'0' || c == U'1' || IsSeparator(c, NumberBase::Hex) || IsBlank(c);
  });
}

// A MAC address as network equipment prints it: three groups of four digits joined by
// dots ("0011.2233.4455"), read as its six bytes.
bool IsDottedMac(std::u32string_view s) {
  if (s.size() != 14) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (i % 5 == 4 ? s[i] != U'.' : !IsDigit(s[i], NumberBase::Hex)) return false;
  return true;
}

// A BigInt literal's body: digits and underscores ending in a digit, then "n" ("123n",
// "0xffn" after its mark). The "n" is no digit of the number.
bool EndsInBigIntN(std::u32string_view body, NumberBase base) {
  if (body.size() < 2 || body.back() != U'n' || !IsDigit(body.front(), base)) return false;
  for (std::size_t i = 1; i + 1 < body.size(); ++i)
    if (!IsDigit(body[i], base) && (body[i] != U'_' || !IsDigit(body[i + 1], base))) return false;
  return true;
}

// Decimal digits that separators split into groups of three after a first one of one to
// three ("1 234 567"): how decimal numbers are written, not hexadecimal ones.
bool GroupedAsDecimal(std::u32string_view body) {
  std::size_t group = 0, groups = 1;
  for (char32_t c : body) {
    if (IsDigit(c, NumberBase::Dec)) {
      ++group;
      continue;
    }
    if (!IsSeparator(c, NumberBase::Hex)) return false;
    if (groups == 1 ? group == 0 || group > 3 : group != 3) return false;
    ++groups;
    group = 0;
  }
  return groups > 1 && group == 3;
}

// The refusal of decimal digits pasted into the HEX box: sent to the DEC box, or too long
// for either box.
PastedNumber RefuseAsDecimal(std::u32string_view body, const std::string& why) {
  PastedNumber asDecimal = ReadDigits(body, NumberBase::Dec);
  return asDecimal.Accepted() ? Refuse(why + ": paste it into the DEC box.") : asDecimal;
}

// The forms read or refused as a whole before the digits and separators are looked at:
// invisible characters, scientific notation, binary literals and the dotted MAC address.
std::optional<PastedNumber> ReadWholeForms(std::u32string_view s, NumberBase base) {
  for (char32_t c : s)
    if (const char* name = InvisibleName(c))
      return Refuse("The invisible character " + CodePoint(c) + " (" + name +
                    ") is not part of a " + BaseName(base) + " number.");
  if (IsScientific(s, base))
    return Refuse(
        "The number is written in scientific notation, which may be rounded to its first "
        "digits: copy it with all its digits.");
  if (IsBinaryLiteral(s)) {
    const std::string mark = Encode(s.substr(0, 2));
    return Refuse("\"" + mark + "\" marks a binary number, which is not read here" +
                  (base == NumberBase::Hex ? "; if the digits are hexadecimal, write \"0x\" in "
                                             "front of them."
                                           : ": only decimal and hexadecimal numbers can be "
                                             "pasted."));
  }
  if (IsDottedMac(s))
    return base == NumberBase::Hex
               ? ReadDigits(s, base)
               : Refuse(
                     "The text has the form of a MAC address, three groups of four digits "
                     "joined by dots, whose digits are hexadecimal: paste it into the HEX "
                     "box.");
  return std::nullopt;
}

}  // namespace

PastedNumber RefuseLongText() {
  return Refuse("The text is too long to be a number: a box takes at most " +
                std::to_string(kLongestNumber) + " digits.");
}

PastedNumber RefuseNoText() {
  return Refuse("There is no number to paste: the clipboard holds no text.");
}

PastedNumber ParsePastedNumber(std::string_view text, NumberBase base, char32_t decimalPoint) {
  // Before any copy: the clipboard may hold anything, of any size.
  if (text.size() > kLongestPastedText) return RefuseLongText();
  const std::u32string all = Decode(text);
  std::u32string_view s = all;
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  if (s.empty()) return Refuse("There is no number to paste: the text is empty.");
  if (std::optional<PastedNumber> bytes = ReadByteArray(s, base))
    return bytes->Accepted() ? WithinLimit(std::move(bytes->Digits), base) : std::move(*bytes);
  if (IsSign(s.front()))
    return Refuse("The sign " + Shown(s.front()) +
                  " is not understood: only whole numbers without a sign can be pasted.");
  if (auto whole = ReadWholeForms(s, base)) return std::move(*whole);

  if (base == NumberBase::Hex && PrefixLength(s) == 0 &&
      (s.front() == U'{' || s.find_first_of(U":-") != std::u32string_view::npos))
    return ReadJoinedHex(s);

  std::u32string_view body = s;
  if (const std::size_t prefix = PrefixLength(s); prefix > 0) {
    const std::string mark = Encode(s.substr(0, prefix));
    if (base == NumberBase::Dec)
      return Refuse("\"" + mark + "\" marks a hexadecimal number: paste it into the HEX box.");
    body.remove_prefix(prefix);
    if (body.empty()) return Refuse("No digits follow \"" + mark + "\".");
  } else if (base == NumberBase::Hex && s.size() >= 2 && (s.back() == U'h' || s.back() == U'H') &&
             IsDigit(s[s.size() - 2], base)) {
    body.remove_suffix(1);
  }
  const bool marked = body.size() != s.size();
  if (base == NumberBase::Hex && !marked && EndsInBigIntN(body, NumberBase::Dec))
    return RefuseAsDecimal(
        body, "A BigInt's \"n\" ends the number, and without \"0x\" its digits are decimal");
  if ((base == NumberBase::Dec || (PrefixLength(s) == 2 && s[0] == U'0')) &&
      EndsInBigIntN(body, base))
    body.remove_suffix(1);

  if (HoldsSeveralNumbers(body, base))
    return Refuse("The text holds more than one number: copy just the one to convert.");

  for (char32_t c : body) {
    if (IsDigit(c, base) || IsSeparator(c, base) || IsBlank(c)) continue;
    if (c == U'/' || (c == U'.' && base == NumberBase::Hex)) return Refuse(FractionReason(c));
    if (IsAsciiLetter(c))
      return Refuse("The letter " + Shown(c) + " is not a " + BaseName(base) + " digit.");
    return RefuseCharacter(c, base);
  }

  for (std::size_t i = 0; i < body.size(); ++i) {
    const char32_t c = body[i];
    if (IsDigit(c, base)) continue;
    const bool between =
        i > 0 && i + 1 < body.size() && IsDigit(body[i - 1], base) && IsDigit(body[i + 1], base);
    if (!IsSeparator(c, base)) return RefuseCharacter(c, base);
    if (!between && c == U'.' && i + 1 < body.size() && IsDigit(body[i + 1], base))
      return Refuse(FractionReason(c));
    if (!between)
      return Refuse("The separator " + SeparatorName(c) +
                    " does not stand alone between two digits.");
  }

  if (base == NumberBase::Hex && !marked && GroupedAsDecimal(body))
    return RefuseAsDecimal(body, "The digits are grouped by three, as decimal numbers are written");

  std::string why =
      base == NumberBase::Hex ? CheckHexBlanks(body) : CheckGroupMarks(body, decimalPoint);
  if (why.empty() && base == NumberBase::Dec) why = CheckThrees(body);
  if (!why.empty()) return Refuse(std::move(why));

  return ReadDigits(body, base);
}

std::string CopyWith0x(const std::string& hex) { return "0x" + (hex.empty() ? "0" : hex); }

std::string CopyGrouped(const std::string& digits, NumberBase base) {
  const std::size_t width = base == NumberBase::Hex ? 4 : 3;
  std::string out;
  out.reserve(digits.size() + digits.size() / width);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % width == 0) out.push_back(' ');
    out.push_back(digits[i]);
  }
  return out;
}

std::string CopyBoth(const std::string& dec, const std::string& hex) {
  return (dec.empty() ? "0" : dec) + " = " + CopyWith0x(hex);
}

std::string CopyLowerCase(const std::string& hex) {
  std::string out = hex;
  for (char& c : out)
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string CopyWholeBytes(const std::string& hex) { return hex.size() % 2 ? "0" + hex : hex; }

std::string CopyBinary(const std::string& hex) {
  if (hex.empty()) return hex;
  std::string bits;
  bits.reserve(4 * hex.size());
  for (char c : hex) {
    const int value = HexDigitValue(c);
    for (int bit = 3; bit >= 0; --bit) bits.push_back((value >> bit) & 1 ? '1' : '0');
  }
  const std::size_t first = bits.find('1');
  return first == std::string::npos ? "0" : bits.substr(first);
}

unsigned long long BitLength(std::string_view hex) {
  const std::size_t first = hex.find_first_not_of('0');
  if (first == std::string_view::npos) return 0;
  const int digit = HexDigitValue(hex[first]);
  const int value = digit < 0 ? 15 : digit;
  const int width = value >= 8 ? 4 : value >= 4 ? 3 : value >= 2 ? 2 : 1;
  return 4ULL * (hex.size() - first - 1) + width;
}

namespace {

std::string Count(unsigned long long n, const char* one) {
  return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
}

}  // namespace

std::string SizeText(NumberBase box, const std::string& boxText, const std::string& hex) {
  const unsigned long long bits = boxText.empty() ? 0 : BitLength(hex);
  return Count(boxText.size(), box == NumberBase::Hex ? "hex digit" : "decimal digit") + ", " +
         Count(bits, "bit") + ", " + Count((bits + 7) / 8, "byte");
}

}  // namespace zelvar
