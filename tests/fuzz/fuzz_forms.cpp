// Arbitrary bytes through the number forms, as Paste Number reads them from a clipboard
// that anyone may fill: for both boxes, an accepted text gives digits of that box's base
// and nothing else, a refused one a message and no digits. The bytes also make a number,
// whose every copy format, pasted back into its box, gives that number again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "number_forms/number_forms.h"
#include "tests/fuzz/gmp_reference.h"

namespace {

using namespace zelvar;
using reference::ExpectEq;
using reference::Fail;
using reference::Show;

const Tables& T() {
  static const Tables t = BuildTables();
  return t;
}

bool IsDigitOf(char c, NumberBase base) {
  if (c >= '0' && c <= '9') return true;
  return base == NumberBase::Hex && ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'));
}

void CheckPaste(std::string_view text, NumberBase base) {
  const std::string what = std::string("Paste Number into ") +
                           (base == NumberBase::Hex ? "HEX" : "DEC") + " of " + Show(text);
  const PastedNumber got = ParsePastedNumber(text, base);
  if (!got.Accepted()) {
    if (!got.Digits.empty()) Fail(what, "digits " + Show(got.Digits) + " beside the refusal");
    return;
  }
  if (got.Digits.empty()) Fail(what, "accepted without digits");
  for (char c : got.Digits) {
    if (!IsDigitOf(c, base)) Fail(what, "accepted " + Show(got.Digits));
  }
}

// What Paste Number leaves in the box, which the box's own handler cleans.
std::string PastedBack(const std::string& copy, NumberBase base) {
  const PastedNumber got = ParsePastedNumber(copy, base);
  if (!got.Accepted()) return "refused: " + got.Refusal;
  std::string digits = got.Digits;
  return base == NumberBase::Hex ? CleanHex(digits) : CleanDec(digits);
}

// The boxes' pair for a number made of the bytes: up to 60 decimal digits (always below
// 16^50), one per byte, and its conversion. The empty number is the empty decimal box,
// with "0" in the hexadecimal one.
void CheckCopies(std::string_view input) {
  std::string dec;
  for (std::size_t i = 0; i < input.size() && dec.size() < 60; ++i)
    dec += static_cast<char>('0' + static_cast<unsigned char>(input[i]) % 10);
  CleanDec(dec);
  const std::string hex = ToHex(dec, T());
  // A hexadecimal "0" comes back as the empty box, the decimal box's zero.
  const std::string hexBack = hex == "0" ? "" : hex;

  const auto expect = [&](const char* format, const std::string& copy, NumberBase base,
                          const std::string& want) {
    ExpectEq(std::string(format) + " " + Show(copy) + " pasted back (input " + Show(input) + ")",
             PastedBack(copy, base), want);
  };
  // The plain copy of an empty box is empty, and there is then nothing to paste.
  if (!dec.empty()) expect("plain copy", dec, NumberBase::Dec, dec);
  expect("plain copy", hex, NumberBase::Hex, hexBack);
  expect("copy with 0x", CopyWith0x(hex), NumberBase::Hex, hexBack);
  if (!dec.empty()) expect("copy grouped", CopyGrouped(dec, NumberBase::Dec), NumberBase::Dec, dec);
  expect("copy grouped", CopyGrouped(hex, NumberBase::Hex), NumberBase::Hex, hexBack);
  // "DEC = 0xHEX" holds two numbers by design, and either box refuses it.
  const std::string both = CopyBoth(dec, hex);
  if (ParsePastedNumber(both, NumberBase::Dec).Accepted() ||
      ParsePastedNumber(both, NumberBase::Hex).Accepted())
    Fail("copy both " + Show(both), "accepted (input " + Show(input) + ")");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckPaste(text, NumberBase::Dec);
  CheckPaste(text, NumberBase::Hex);
  CheckCopies(text);
  return 0;
}
