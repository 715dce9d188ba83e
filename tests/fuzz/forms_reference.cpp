// The forms a pasted number may take, as regular expressions, and their values by GMP.

#include "tests/fuzz/forms_reference.h"

#include <regex>
#include <string>
#include <vector>

namespace zelvar::reference {

namespace {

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

struct Form {
  NumberBase base;
  // The whole text; group 1 holds the digits with their separators, and no mark.
  std::regex pattern;
};

const std::vector<Form>& Forms() {
  static const std::vector<Form> forms = [] {
    const std::string around = Blank() + "*";
    const std::string dec = "[0-9]+(?:" + Separator() + "[0-9]+)*";
    const std::string hex = "[0-9A-Fa-f]+(?:" + Separator() + "[0-9A-Fa-f]+)*";
    const std::string firstGroup = "(?:[1-9][0-9]{0,2}|0[1-9][0-9]?|00[1-9])";
    const std::vector<std::pair<NumberBase, std::string>> table = {
        {NumberBase::Dec, "(" + dec + ")"},
        {NumberBase::Dec, "(" + firstGroup + "(?:,[0-9]{3})+)"},
        {NumberBase::Dec, "(" + firstGroup + "(?:\\.[0-9]{3})+)"},
        {NumberBase::Hex, "(?:0[xX]|&[hH]|#)(" + hex + ")"},
        {NumberBase::Hex, "(" + hex + ")[hH]?"},
    };
    std::vector<Form> built;
    for (const auto& [base, number] : table) {
      // Matched breadth first (a libstdc++ option): the default depth-first matcher
      // recurses once per character and would overflow the stack on long texts.
      built.push_back({base, std::regex("^" + around + number + around + "$",
                                        std::regex_constants::ECMAScript |
                                            std::regex_constants::__polynomial)});
    }
    return built;
  }();
  return forms;
}

}  // namespace

std::optional<WrittenNumber> ReadWrittenNumber(std::string_view text, NumberBase base) {
  const int radix = base == NumberBase::Hex ? 16 : 10;
  for (const Form& form : Forms()) {
    if (form.base != base) continue;
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(text.begin(), text.end(), m, form.pattern)) continue;
    std::string digits;
    for (char c : m.str(1)) {
      const bool digit = (c >= '0' && c <= '9') ||
                         (radix == 16 && ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')));
      if (digit) digits += c;
    }
    WrittenNumber n{mpz_class(digits, radix), 0};
    if (n.value != 0) n.significantDigits = n.value.get_str(radix).size();
    return n;
  }
  return std::nullopt;
}

}  // namespace zelvar::reference
