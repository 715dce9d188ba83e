#include "about/sysinfo.h"

#include <array>
#include <cstddef>

#include "about/registry_key.h"
#include "about/version.h"
#include "engine/engine.h"

namespace zelvar {

namespace {

constexpr std::uint32_t kBufferSize = 1024;

// "&h" and hexadecimal digits, formatted as the number they stand for: its unsigned
// decimal text. Digits beyond 64 bits make no number, and the text stays as it is.
std::string FormatHexNumber(const std::string& digits) {
  std::uint64_t value = 0;
  std::size_t significant = 0;
  for (char c : digits) {
    const auto nibble = static_cast<unsigned>(HexDigitValue(c));
    if (significant > 0 || nibble != 0) ++significant;
    if (significant > 16) return "&h" + digits;
    value = value * 16 + nibble;
  }
  return std::to_string(value);
}

// The look-ups and the start. A path from the first location is started untested; the
// second location is read only when the first cannot be, and its folder must hold the
// program. False when nothing could be started.
bool FindAndStart(Registry& registry, SysInfoHost& host) {
  std::string path;
  if (!GetKeyValue(registry, kHkeyLocalMachine, kMsinfoKey, kMsinfoPathValue, path)) {
    if (!GetKeyValue(registry, kHkeyLocalMachine, kSharedToolsLocationKey, kMsinfoFolderValue,
                     path)) {
      return false;
    }
    const std::string program = path + "\\" + kMsinfoProgram;
    if (!host.FileExists(program)) return false;
    path = program;
  }
  return host.StartProgram(path);
}

}  // namespace

bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
  const RegistryKey key(registry, KeyRoot, KeyName, kKeyRead);
  if (!key.IsOpen()) {
    KeyVal.clear();
    return false;
  }

  std::array<unsigned char, kBufferSize> buffer{};
  std::uint32_t size = kBufferSize;
  std::uint32_t type = 0;
  // A size beyond the buffer would be a registry that wrote past it; it counts as missing.
  if (key.Query(SubKeyRef, type, buffer.data(), size) != kErrorSuccess || size > kBufferSize) {
    KeyVal.clear();
    return false;
  }

  if (size == 0) throw KeyValueError("registry value " + SubKeyRef + " has no data");
  // A terminating zero byte goes; a value stored without one stays whole.
  const std::size_t kept = (buffer[size - 1] == 0) ? size - 1 : size;
  const std::string text(reinterpret_cast<const char*>(buffer.data()), kept);

  if (type == kRegSz) {
    KeyVal = text;
  } else if (type == kRegDword) {
    // Stored least significant byte first: reading the bytes backwards gives the digits
    // most significant first.
    std::string digits;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
      const auto byte = static_cast<unsigned char>(*it);
      digits += HexDigitSymbol(byte >> 4);
      digits += HexDigitSymbol(byte & 0xF);
    }
    KeyVal = FormatHexNumber(digits);
  }
  return true;
}

void StartSysInfo(Registry& registry, SysInfoHost& host) {
  bool started = false;
  try {
    started = FindAndStart(registry, host);
  } catch (...) {
    // Any error on the way, whatever raised it, gets the same message as a plain failure.
  }
  if (!started) host.ShowMessage(version::kTitle, kSysInfoUnavailable);
}

}  // namespace zelvar
