// The forms a pasted number may take, as regular expressions, and their values by GMP.

#include "tests/fuzz/forms_reference.h"

#include <algorithm>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace zelvar::reference {

namespace {

// Matched breadth first (a libstdc++ option): the default depth-first matcher recurses once
// per character and would overflow the stack on long texts.
constexpr auto kBreadthFirst =
    std::regex_constants::ECMAScript | std::regex_constants::__polynomial;

// A character of the Basic Multilingual Plane as UTF-8.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// One of the characters, as a group that matches any of their UTF-8 forms.
std::string AnyOf(const std::vector<char32_t>& chars) {
  std::string group = "(?:";
  for (char32_t c : chars) {
    const std::string bytes = Utf8(c);
    if (group.size() > 3) group += '|';
    for (char b : bytes) {
      if (std::string_view("\\^$.|?*+()[]{}").find(b) != std::string_view::npos) group += '\\';
      group += b;
    }
  }
  return group + ")";
}

std::string Blank() {
  std::vector<char32_t> chars = {U'\t',     U'\n',     U'\v',     U'\f',     U'\r',
                                 U' ',      U'\u0085', U'\u00A0', U'\u1680', U'\u2028',
                                 U'\u2029', U'\u202F', U'\u205F', U'\u3000', U'\uFEFF'};
  for (char32_t c = 0x2000; c <= 0x200B; ++c) chars.push_back(c);
  return AnyOf(chars);
}

std::string Separator() {
  return AnyOf({U' ', U'\u00A0', U'\u2009', U'\u202F', U'_', U'\'', U'\u2019'});
}

// The separators that are blanks; in hexadecimal they split groups of digits, the others
// stand inside a group.
const std::vector<std::string>& BlankSeparators() {
  static const std::vector<std::string> blanks = {Utf8(U' '), Utf8(U'\u00A0'), Utf8(U'\u2009'),
                                                  Utf8(U'\u202F')};
  return blanks;
}

// What a form asks beyond its pattern.
enum class Check {
  None,
  // one comma, or one dot, before a group of three: thousands only where the other mark is
  // the decimal point
  LoneComma,
  LoneDot,
  // hexadecimal groups split by blanks: one width of two or more after a first one no wider
  HexBlanks,
  // the same without a mark of the base, and neither decimal digits in groups of three nor
  // "0b" before binary digits, which are other numbers
  BareHex,
  // bytes joined by ":": not eight of them, which would also be an IPv6 address
  ColonBytes,
  // an IPv6 address: not eight groups of two digits; each group stands for four digits
  Ipv6,
  // a byte array, C's or Python's: each byte stands for two digits
  Bytes,
};

struct Form {
  NumberBase base;
  // The whole text; group 1 holds the digits with their separators, and no mark.
  std::regex pattern;
  Check check;
};

const std::vector<Form>& Forms() {
  static const std::vector<Form> forms = [] {
    const std::string around = Blank() + "*";
    const std::string h = "[0-9A-Fa-f]";
    const std::string freeGroups = "[0-9]+(?:_[0-9]+)*";
    const std::string threes = "[0-9]{1,3}(?:" + Separator() + "[0-9]{3})+";
    const std::string hexGroup = h + "+(?:" + AnyOf({U'_', U'\'', U'\u2019'}) + h + "+)*";
    const std::string hex =
        hexGroup + "(?:" + AnyOf({U' ', U'\u00A0', U'\u2009', U'\u202F'}) + hexGroup + ")*";
    const std::string firstGroup = "(?:[1-9][0-9]{0,2}|0[1-9][0-9]?|00[1-9])";
    // the blanks of code between the bytes of an array
    const std::string code = "[ \\t\\n\\v\\f\\r]*";
    const std::string guid = h + "{8}-" + h + "{4}-" + h + "{4}-" + h + "{4}-" + h + "{12}";
    const std::vector<std::tuple<NumberBase, std::string, Check>> table = {
        {NumberBase::Dec, "(" + freeGroups + ")", Check::None},
        {NumberBase::Dec, "(" + threes + ")", Check::None},
        {NumberBase::Dec, "(" + firstGroup + "(?:,[0-9]{3}){2,})", Check::None},
        {NumberBase::Dec, "(" + firstGroup + ",[0-9]{3})", Check::LoneComma},
        {NumberBase::Dec, "(" + firstGroup + "(?:\\.[0-9]{3}){2,})", Check::None},
        {NumberBase::Dec, "(" + firstGroup + "\\.[0-9]{3})", Check::LoneDot},
        {NumberBase::Hex, "(?:0[xX]|&[hH]|#)(" + hex + ")", Check::HexBlanks},
        {NumberBase::Hex, "(" + hex + ")", Check::BareHex},
        {NumberBase::Hex, "(" + hex + ")[hH]", Check::HexBlanks},
        {NumberBase::Hex, "(" + h + "{4}\\." + h + "{4}\\." + h + "{4})", Check::None},
        {NumberBase::Dec, "([0-9]+(?:_[0-9]+)*)n", Check::None},
        {NumberBase::Hex, "0[xX](" + h + "+(?:_" + h + "+)*)n", Check::None},
        {NumberBase::Hex, "(" + h + "{2}(?::" + h + "{2})+)", Check::ColonBytes},
        {NumberBase::Hex, "(" + h + "{2}(?:-" + h + "{2})+)", Check::None},
        {NumberBase::Hex, "(" + guid + ")", Check::None},
        {NumberBase::Hex, "\\{(" + guid + ")\\}", Check::None},
        {NumberBase::Hex, "(" + h + "{1,4}(?::" + h + "{1,4}){7})", Check::Ipv6},
        {NumberBase::Hex,
         "\\{(" + code + "0[xX]" + h + "{1,2}(?:" + code + "," + code + "0[xX]" + h + "{1,2})*" +
             code + ",?" + code + ")\\}(?:" + code + ";)?",
         Check::Bytes},
        {NumberBase::Hex, "[bB](?:'((?:\\\\x" + h + "{2})+)'|\"((?:\\\\x" + h + "{2})+)\")",
         Check::Bytes},
    };
    std::vector<Form> built;
    for (const auto& [base, number, check] : table) {
      built.push_back(
          {base, std::regex("^" + around + number + around + "$", kBreadthFirst), check});
    }
    return built;
  }();
  return forms;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The count of digits in each part of text that the delimiters split it into.
std::vector<std::size_t> Widths(const std::string& text, const std::vector<std::string>& delims) {
  std::vector<std::size_t> widths(1, 0);
  for (std::size_t i = 0; i < text.size();) {
    const auto delim = std::find_if(delims.begin(), delims.end(), [&](const std::string& d) {
      return text.compare(i, d.size(), d) == 0;
    });
    if (delim != delims.end()) {
      widths.push_back(0);
      i += delim->size();
      continue;
    }
    if (IsHexDigit(text[i])) ++widths.back();
    ++i;
  }
  return widths;
}

bool Holds(const Form& form, const std::string& digits, char32_t decimalPoint) {
  switch (form.check) {
    case Check::None:
    case Check::Bytes:
      return true;
    case Check::LoneComma:
      return decimalPoint == U'.';
    case Check::LoneDot:
      return decimalPoint == U',';
    case Check::BareHex: {
      static const std::regex decimalThrees("[0-9]{1,3}(?:" + Separator() + "[0-9]{3})+",
                                            kBreadthFirst);
      static const std::regex binary("0[bB][01](?:[01]|" + Separator() + ")*", kBreadthFirst);
      if (std::regex_match(digits, decimalThrees) || std::regex_match(digits, binary)) return false;
      [[fallthrough]];
    }
    case Check::HexBlanks: {
      const std::vector<std::size_t> w = Widths(digits, BlankSeparators());
      if (w.size() == 1) return true;
      if (w[1] < 2 || w[0] > w[1]) return false;
      return std::count(w.begin() + 1, w.end(), w[1]) == static_cast<long>(w.size() - 1);
    }
    case Check::ColonBytes:
      return Widths(digits, {":"}).size() != 8;
    case Check::Ipv6: {
      const std::vector<std::size_t> w = Widths(digits, {":"});
      return std::count(w.begin(), w.end(), 2u) != 8;
    }
  }
  return false;
}

}  // namespace

std::optional<WrittenNumber> ReadWrittenNumber(std::string_view text, NumberBase base,
                                               char32_t decimalPoint) {
  const int radix = base == NumberBase::Hex ? 16 : 10;
  for (const Form& form : Forms()) {
    if (form.base != base) continue;
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(text.begin(), text.end(), m, form.pattern)) continue;
    const std::string written = m.str(1) + m.str(2);
    if (!Holds(form, written, decimalPoint)) continue;
    std::string digits;
    if (form.check == Check::Bytes) {
      static const std::regex byte("(?:0[xX]|\\\\x)([0-9A-Fa-f]{1,2})");
      for (std::sregex_iterator it(written.begin(), written.end(), byte), end; it != end; ++it)
        digits += std::string(2 - it->length(1), '0') + it->str(1);
    } else {
      std::string group;
      for (char c : written + (form.check == Check::Ipv6 ? ":" : "")) {
        if (IsHexDigit(c)) group += c;
        // An address's group stands for four digits.
        if (form.check == Check::Ipv6 && c == ':') {
          digits += std::string(4 - group.size(), '0') + group;
          group.clear();
        }
      }
      digits += group;
    }
    WrittenNumber n{mpz_class(digits, radix), 0};
    if (n.value != 0) n.significantDigits = n.value.get_str(radix).size();
    return n;
  }
  return std::nullopt;
}

}  // namespace zelvar::reference
