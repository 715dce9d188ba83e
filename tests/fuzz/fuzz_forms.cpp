// Arbitrary bytes through the number forms, as Paste Number reads them from a clipboard
// that anyone may fill, checked for both boxes and both decimal points against a reading
// written apart (the accepted forms as regular expressions with a few counts, GMP for the
// value): a text it reads as a number of at most 50 significant digits is accepted, and
// the box then holds that very number; any other text is refused, a number of more digits
// with its count. The bytes also make a number, whose every copy format but binary, and
// its zero-padded forms, pasted back into its box, give that number again ("DEC = 0xHEX"
// is refused by both).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "number_forms/machine_forms.h"
#include "number_forms/number_forms.h"
#include "tests/fuzz/forms_reference.h"
#include "tests/fuzz/gmp_reference.h"

namespace {

using namespace zelvar;
using reference::ExpectEq;
using reference::Fail;
using reference::HexText;
using reference::Show;

const Tables& T() {
  static const Tables t = BuildTables();
  return t;
}

bool IsDigitOf(char c, NumberBase base) {
  if (c >= '0' && c <= '9') return true;
  return base == NumberBase::Hex && ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'));
}

// The most significant digits a box takes, and the longest text Paste Number reads.
constexpr std::size_t kBoxDigits = 50;
constexpr std::size_t kLongestText = 64 * 1024;

const char* BaseWord(NumberBase base) {
  return base == NumberBase::Hex ? "hexadecimal" : "decimal";
}

// The value the box holds once its own handler has taken the pasted digits: the first 50
// characters, cleaned.
mpz_class BoxValue(const std::string& digits, NumberBase base) {
  std::string text = digits.substr(0, kBoxDigits);
  return base == NumberBase::Hex ? reference::HexValue(CleanHex(text))
                                 : reference::DecValue(CleanDec(text));
}

void CheckPaste(std::string_view text, NumberBase base, char32_t decimalPoint) {
  const std::string what = std::string("Paste Number into ") +
                           (base == NumberBase::Hex ? "HEX" : "DEC") +
                           " where the decimal point is " +
                           (decimalPoint == U','   ? "\",\""
                            : decimalPoint == U'.' ? "\".\""
                                                   : "U+066B") +
                           " of " + Show(text);
  const PastedNumber got = ParsePastedNumber(text, base, decimalPoint);
  const auto written = text.size() > kLongestText
                           ? std::nullopt
                           : reference::ReadWrittenNumber(text, base, decimalPoint);
  if (!got.Accepted()) {
    if (!got.Digits.empty()) Fail(what, "digits " + Show(got.Digits) + " beside the refusal");
    if (!written) return;
    const std::string count = std::to_string(written->significantDigits);
    if (written->significantDigits <= kBoxDigits)
      Fail(what, "refused a number of " + count + " significant digits: " + got.Refusal);
    if (got.Refusal.find("has " + count + " " + BaseWord(base) + " digits") == std::string::npos)
      Fail(what, "refused a number of " + count + " digits without its count: " + got.Refusal);
    return;
  }
  if (!written)
    Fail(what, "accepted " + Show(got.Digits) + ", but the text is no form of a number");
  if (written->significantDigits > kBoxDigits)
    Fail(what, "accepted a number of " + std::to_string(written->significantDigits) +
                   " significant digits, which a box cannot take, as " + Show(got.Digits));
  for (char c : got.Digits) {
    if (!IsDigitOf(c, base)) Fail(what, "accepted " + Show(got.Digits));
  }
  const mpz_class inBox = BoxValue(got.Digits, base);
  if (inBox != written->value)
    Fail(what, "the box gets " + HexText(inBox) + " (hex) from " + Show(got.Digits) +
                   ", the text writes " + HexText(written->value));
}

// What the box holds after Paste Number: its own handler keeps the first 50 characters
// and cleans them.
std::string PastedBack(const std::string& copy, NumberBase base) {
  const PastedNumber got = ParsePastedNumber(copy, base);
  if (!got.Accepted()) return "refused: " + got.Refusal;
  std::string digits = got.Digits.substr(0, kBoxDigits);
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
  // A decimal number of more than 50 digits (from a full hexadecimal box) is refused with
  // its count, as no box takes it.
  const std::string decBack = dec.size() <= kBoxDigits
                                  ? dec
                                  : "refused: The number has " + std::to_string(dec.size()) +
                                        " decimal digits; a box takes at most 50.";
  // The plain copy of an empty box is empty, and there is then nothing to paste.
  if (!dec.empty()) expect("plain copy", dec, NumberBase::Dec, decBack);
  expect("plain copy", hex, NumberBase::Hex, hexBack);
  expect("copy with 0x", CopyWith0x(hex), NumberBase::Hex, hexBack);
  if (!dec.empty())
    expect("copy grouped", CopyGrouped(dec, NumberBase::Dec), NumberBase::Dec, decBack);
  expect("copy grouped", CopyGrouped(hex, NumberBase::Hex), NumberBase::Hex, hexBack);
  expect("copy lower case", CopyLowerCase(hex), NumberBase::Hex, hexBack);
  // A whole-bytes copy of an odd count that starts with B and goes on in 0 and 1 ("B01"
  // gives "0B01") reads as a binary literal in code: Paste Number refuses it as such.
  const std::string wholeBytes = CopyWholeBytes(hex);
  if (wholeBytes.size() > 2 && wholeBytes.compare(0, 2, "0B") == 0 &&
      wholeBytes.find_first_not_of("01", 2) == std::string::npos) {
    const std::string back = PastedBack(wholeBytes, NumberBase::Hex);
    if (back.rfind("refused: ", 0) != 0 || back.find("binary") == std::string::npos)
      Fail("copy whole bytes " + Show(wholeBytes) + " pasted back (input " + Show(input) + ")",
           "not refused as binary: " + back);
  } else {
    expect("copy whole bytes", wholeBytes, NumberBase::Hex, hexBack);
  }
  expect("copy as C array", CopyCArray(hex), NumberBase::Hex, hexBack);
  expect("copy as Python bytes", CopyPythonBytes(hex), NumberBase::Hex, hexBack);
  // Zero-padded as logs print them: a 256-bit word of 64 hex digits, 82 decimal characters.
  expect("padded", "0x" + std::string(64 - hex.size(), '0') + hex, NumberBase::Hex, hexBack);
  expect("padded", std::string(82 - dec.size(), '0') + dec, NumberBase::Dec, decBack);
  // "DEC = 0xHEX" holds two numbers by design, and either box refuses it.
  const std::string both = CopyBoth(dec, hex);
  if (ParsePastedNumber(both, NumberBase::Dec).Accepted() ||
      ParsePastedNumber(both, NumberBase::Hex).Accepted())
    Fail("copy both " + Show(both), "accepted (input " + Show(input) + ")");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The decimal point of English and the C locale, of German and French, and of Arabic
  // and Persian.
  for (char32_t decimalPoint : {U'.', U',', U'\u066B'}) {
    CheckPaste(text, NumberBase::Dec, decimalPoint);
    CheckPaste(text, NumberBase::Hex, decimalPoint);
  }
  CheckCopies(text);
  return 0;
}
