// Machine forms: fixed-width words, byte order, two's-complement values and byte arrays,
// on digit strings with the engine's arithmetic.

#include "number_forms/machine_forms.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "number_forms/text_internal.h"

namespace zelvar {

using namespace forms_internal;

namespace {

PastedNumber Refuse(std::string why) { return {{}, std::move(why)}; }

// The digits after the leading zeros; zero is "".
std::string_view Significant(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// The number in whole bytes without leading zero bytes, in the case given; zero is "00".
std::string WholeBytes(std::string_view hex) {
  const std::string_view value = Significant(hex);
  return CopyWholeBytes(value.empty() ? "0" : std::string(value));
}

// The decimal value of hexadecimal digits, one digit at a time: value * 16 + digit. Zero
// is "". Any length: ToDec stops at 51 characters, and a 256-bit word has 64.
std::string DecimalOf(std::string_view hex) {
  std::string value;
  for (char c : hex) value = Summa(Mul16(value), std::to_string(std::max(HexDigitValue(c), 0)));
  return value;
}

// 2^n in decimal, by bytes and then by bits.
std::string PowerOfTwo(unsigned n) {
  std::string value = "1";
  for (unsigned i = 0; i < n / 8; ++i) value = Muli(value, "256");
  for (unsigned i = 0; i < n % 8; ++i) value = Muli(value, "2");
  return value;
}

// a < b for decimal digit strings, leading zeros allowed.
bool Less(std::string_view a, std::string_view b) {
  a = Significant(a);
  b = Significant(b);
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The blanks of code between the bytes of an array.
bool IsCodeBlank(char32_t c) { return c == U' ' || (c >= U'\t' && c <= U'\r'); }

bool IsHexDigit(char32_t c) { return HexDigitValue(c) >= 0; }

// A character as a message shows it: quoted when it is printable ASCII, else by its code.
std::string Shown(char32_t c) {
  if (c == U'"') return "a double quote";
  if (c > 0x20 && c < 0x7F) return std::string("\"") + static_cast<char>(c) + '"';
  return CodePoint(c);
}

std::string Ascii(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

const char kBothForms[] =
    "The text mixes the two forms of byte arrays: a C array is written {0x80, 0x07}, a Python "
    "bytes literal b'\\x80\\x07'.";

// {0x80, 0x07, ...}: the elements' digits, or what is wrong.
PastedNumber ReadCArray(std::u32string_view s) {
  // A byte as Python writes it.
  if (s.find(U"\\x") != std::u32string_view::npos) return Refuse(kBothForms);
  std::string digits;
  std::size_t i = 1;
  const auto skip = [&] {
    while (i < s.size() && IsCodeBlank(s[i])) ++i;
  };
  bool closed = false;
  while (true) {
    skip();
    if (i == s.size()) break;
    if (s[i] == U'}') {
      closed = true;
      ++i;
      break;
    }
    if (!(s[i] == U'0' && i + 1 < s.size() && (s[i + 1] == U'x' || s[i + 1] == U'X'))) {
      if (s[i] == U',') return Refuse("Two commas in the C array have no byte between them.");
      return Refuse("The C array holds " + Shown(s[i]) +
                    " where a byte should be: each byte is written 0x and one or two digits.");
    }
    const std::size_t start = i;
    i += 2;
    while (i < s.size() && IsHexDigit(s[i])) ++i;
    const std::size_t width = i - start - 2;
    if (width == 0)
      return Refuse("No digits follow \"" + Ascii(s.substr(start, 2)) + "\" in the C array.");
    if (width > 2)
      return Refuse("The element " + Ascii(s.substr(start, i - start)) +
                    " of the C array is more than a byte: each is 0x00 to 0xFF.");
    if (width == 1) digits.push_back('0');
    for (std::size_t d = start + 2; d < i; ++d) digits.push_back(static_cast<char>(s[d]));
    skip();
    if (i < s.size() && s[i] == U',') {
      ++i;
    } else if (i < s.size() && s[i] != U'}') {
      return Refuse("The C array holds " + Shown(s[i]) +
                    " after a byte, where a comma or the closing brace should be.");
    }
  }
  if (!closed) return Refuse("The brace \"{\" is not closed: a C array ends with \"}\".");
  skip();
  if (i < s.size() && s[i] == U';') ++i;
  skip();
  if (i < s.size())
    return Refuse("The text goes on after the C array's closing brace, with " + Shown(s[i]) + ".");
  return {std::move(digits), {}};
}

// b'\x80\x07...': the bytes' digits, or what is wrong.
PastedNumber ReadPythonBytes(std::u32string_view s) {
  const char32_t quote = s[1];
  const std::u32string_view body = s.substr(2);
  if (body.find(U"0x") != std::u32string_view::npos ||
      body.find(U"0X") != std::u32string_view::npos ||
      body.find_first_of(U"{},") != std::u32string_view::npos)
    return Refuse(kBothForms);
  std::string digits;
  std::size_t i = 0;
  while (i < body.size() && body[i] != quote) {
    if (body[i] == U'\\' && i + 1 < body.size() && body[i + 1] == U'x') {
      if (i + 3 < body.size() && IsHexDigit(body[i + 2]) && IsHexDigit(body[i + 3])) {
        digits.push_back(static_cast<char>(body[i + 2]));
        digits.push_back(static_cast<char>(body[i + 3]));
        i += 4;
        continue;
      }
      return Refuse("A \"\\x\" in the bytes literal is not followed by two hex digits.");
    }
    if (body[i] == U'\\' && i + 1 < body.size() && body[i + 1] > 0x20 && body[i + 1] < 0x7F &&
        body[i + 1] != U'"')
      return Refuse("The escape \"\\" + Ascii(body.substr(i + 1, 1)) +
                    "\" in the bytes literal is not read: each byte is written \\x and two "
                    "digits.");
    return Refuse("The bytes literal holds " + Shown(body[i]) +
                  ", which is not read: each byte is written \\x and two digits.");
  }
  if (i == body.size())
    return Refuse(std::string("The bytes literal is not closed: it ends with a ") +
                  (quote == U'"' ? "double" : "single") + " quote, as it begins.");
  if (i + 1 < body.size())
    return Refuse("The text goes on after the bytes literal's closing quote, with " +
                  Shown(body[i + 1]) + ".");
  return {std::move(digits), {}};
}

}  // namespace

std::optional<std::string> CopyWord(std::string_view hex, std::size_t digits) {
  const std::string_view value = Significant(hex);
  if (value.size() > digits) return std::nullopt;
  return std::string(digits - value.size(), '0') + std::string(value);
}

std::string CopyBytesReversed(std::string_view hex) {
  if (hex.empty()) return {};
  const std::string bytes = WholeBytes(hex);
  std::string reversed;
  reversed.reserve(bytes.size());
  for (std::size_t at = bytes.size(); at > 0; at -= 2) reversed.append(bytes, at - 2, 2);
  return reversed;
}

std::optional<std::string> CopySigned(std::string_view hex, unsigned bits) {
  const unsigned long long width = BitLength(hex);
  if (width > bits) return std::nullopt;
  const std::string value = DecimalOf(hex);
  // The top bit set: the value less 2^bits, negative.
  if (width == bits) return "-" + Raznost(PowerOfTwo(bits), value);
  return value.empty() ? "0" : value;
}

std::string SignedRange(unsigned bits) {
  const std::string half = PowerOfTwo(bits - 1);
  return "-" + half + " to " + Raznost(half, "1");
}

bool SignedFitsBox(unsigned bits) {
  return Raznost(PowerOfTwo(bits), "1").size() <= kLongestNumber;
}

PastedNumber ReadSignedDecimal(std::string_view text, unsigned bits, char32_t decimalPoint) {
  if (text.size() > kLongestPastedText) return RefuseLongText();
  const std::u32string all = Decode(text);
  std::u32string_view s = all;
  const auto skipBlanks = [](std::u32string_view& v) {
    while (!v.empty() && IsBlank(v.front())) v.remove_prefix(1);
  };
  skipBlanks(s);
  bool negative = false;
  if (!s.empty() && IsSign(s.front())) {
    negative = s.front() != U'+';
    const std::string sign = Encode(s.substr(0, 1));
    s.remove_prefix(1);
    std::u32string_view next = s;
    skipBlanks(next);
    if (next.empty()) return Refuse("No digits follow the sign \"" + sign + "\".");
    if (IsSign(next.front()))
      return Refuse("The number has two signs; a signed number has at most one.");
  }
  // The text after the sign, in its own bytes: the blanks and sign skipped are valid UTF-8,
  // so they encode again to the bytes they were read from.
  const std::string_view rest =
      text.substr(Encode(std::u32string_view(all).substr(0, all.size() - s.size())).size());
  PastedNumber magnitude = ParsePastedNumber(rest, NumberBase::Dec, decimalPoint);
  if (!magnitude.Accepted()) return magnitude;
  const std::string& digits = magnitude.Digits;
  const std::string half = PowerOfTwo(bits - 1);
  const bool fits = negative ? !Less(half, digits) : Less(digits, half);
  const std::string shown = (negative && digits != "0" ? "-" : "") + digits;
  const std::string width = std::to_string(bits);
  if (!fits)
    return Refuse(shown + " does not fit in " + width + " bits: a signed " + width +
                  "-bit number is from " + SignedRange(bits) + ".");
  if (!negative || digits == "0") return magnitude;
  std::string value = Raznost(PowerOfTwo(bits), digits);
  if (value.size() > kLongestNumber)
    return Refuse("At " + width + " bits, " + shown + " is held as " + value + ", which has " +
                  std::to_string(value.size()) + " digits; a box takes at most " +
                  std::to_string(kLongestNumber) + ".");
  return {std::move(value), {}};
}

std::string CopyCArray(std::string_view hex) {
  const std::string bytes = CopyLowerCase(WholeBytes(hex));
  std::string out = "{";
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    if (at > 0) out += ", ";
    out += "0x";
    out.append(bytes, at, 2);
  }
  return out + "}";
}

std::string CopyPythonBytes(std::string_view hex) {
  const std::string bytes = CopyLowerCase(WholeBytes(hex));
  std::string out = "b'";
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    out += "\\x";
    out.append(bytes, at, 2);
  }
  return out + "'";
}

std::optional<PastedNumber> ReadByteArray(std::u32string_view text, NumberBase base) {
  std::size_t first = 1;
  while (first < text.size() && IsCodeBlank(text[first])) ++first;
  // "{}" stays the braces of a GUID without digits.
  const bool cArray = !text.empty() && text.front() == U'{' && first + 1 < text.size() &&
                      text[first] == U'0' && (text[first + 1] == U'x' || text[first + 1] == U'X');
  // A backslash after the quote: "b'12" stays the hexadecimal B12 grouped by an apostrophe.
  const bool python = text.size() >= 3 && (text[0] == U'b' || text[0] == U'B') &&
                      (text[1] == U'\'' || text[1] == U'"') && text[2] == U'\\';
  if (!cArray && !python) return std::nullopt;
  if (base == NumberBase::Dec)
    return Refuse(std::string(cArray ? "A C array" : "A Python bytes literal") +
                  " holds bytes in hexadecimal: paste it into the HEX box.");
  return cArray ? ReadCArray(text) : ReadPythonBytes(text);
}

}  // namespace zelvar
