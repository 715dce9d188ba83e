// Arbitrary bytes through the number forms, as Paste Number reads them from a clipboard
// that anyone may fill: for both boxes, an accepted text gives digits of that box's base
// and nothing else, a refused one a message and no digits. The bytes also make a number,
// whose every copy format, pasted back into its box, gives that number again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "main_window/number_forms.h"

namespace {

using namespace zelvar;

const Tables& T() {
  static const Tables t = BuildTables();
  return t;
}

// The bytes as the report shows them: printable ASCII as it is, the rest escaped.
std::string Show(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

[[noreturn]] void Fail(const std::string& what, std::string_view input) {
  std::fprintf(stderr, "MISMATCH: %s for \"%s\"\n", what.c_str(), Show(input).c_str());
  std::abort();
}

bool IsDigitOf(char c, NumberBase base) {
  if (c >= '0' && c <= '9') return true;
  return base == NumberBase::Hex && ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'));
}

void CheckPaste(std::string_view text, NumberBase base) {
  const char* box = base == NumberBase::Hex ? "HEX" : "DEC";
  const PastedNumber got = ParsePastedNumber(text, base);
  if (!got.Accepted()) {
    if (!got.Digits.empty()) Fail(std::string("digits beside a refusal in ") + box, text);
    return;
  }
  if (got.Digits.empty()) Fail(std::string("accepted without digits in ") + box, text);
  for (char c : got.Digits) {
    if (!IsDigitOf(c, base))
      Fail(std::string("accepted \"") + Show(got.Digits) + "\" in " + box, text);
  }
}

// What Paste Number puts into the box, as the box's own handler cleans it.
std::string PastedBack(const std::string& copy, NumberBase base) {
  const PastedNumber got = ParsePastedNumber(copy, base);
  if (!got.Accepted()) return "refused: " + got.Refusal;
  std::string digits = got.Digits;
  return base == NumberBase::Hex ? CleanHex(digits) : CleanDec(digits);
}

// The boxes' pair for a number made of the bytes: up to 60 decimal digits (always below
// 16^50), one per byte, and its conversion. The empty number is the empty decimal box.
void CheckCopies(std::string_view input) {
  std::string dec;
  for (std::size_t i = 0; i < input.size() && dec.size() < 60; ++i)
    dec += static_cast<char>('0' + static_cast<unsigned char>(input[i]) % 10);
  CleanDec(dec);
  const std::string hex = ToHex(dec, T());

  const auto expect = [&](const char* format, const std::string& copy, NumberBase base,
                          const std::string& want) {
    const std::string back = PastedBack(copy, base);
    if (back != want)
      Fail(std::string(format) + " \"" + copy + "\" pasted back gave \"" + back + "\"", input);
  };
  // The plain copy of an empty box is empty, and there is then nothing to paste.
  if (!dec.empty()) expect("plain copy", dec, NumberBase::Dec, dec);
  expect("plain copy", hex, NumberBase::Hex, hex == "0" ? "" : hex);
  expect("copy with 0x", CopyWith0x(hex), NumberBase::Hex, hex == "0" ? "" : hex);
  if (!dec.empty()) expect("copy grouped", CopyGrouped(dec, NumberBase::Dec), NumberBase::Dec, dec);
  expect("copy grouped", CopyGrouped(hex, NumberBase::Hex), NumberBase::Hex, hex == "0" ? "" : hex);
  // "DEC = 0xHEX" holds two numbers by design, and either box refuses it.
  const std::string both = CopyBoth(dec, hex);
  if (ParsePastedNumber(both, NumberBase::Dec).Accepted() ||
      ParsePastedNumber(both, NumberBase::Hex).Accepted())
    Fail("copy both \"" + both + "\" accepted", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckPaste(text, NumberBase::Dec);
  CheckPaste(text, NumberBase::Hex);
  CheckCopies(text);
  return 0;
}
