// The System Information launcher: the registry look-ups, the reading of a value as text
// and the start.
#include "sysinfo/sysinfo.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <system_error>

#include "sysinfo/registry_key.h"
#include "version/version.h"

namespace zelvar {

namespace {

constexpr std::uint32_t kBufferSize = 1024;

// The bytes of a number stored least significant byte first, as hexadecimal digits most
// significant first, two a byte.
std::string HexDigits(const std::string& bytes) {
  std::string digits;
  for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(*it)));
    digits += pair;
  }
  return digits;
}

// "&h" and hexadecimal digits, formatted as the number they stand for: its unsigned
// decimal text. Digits beyond 64 bits make no number, and the text stays as it is. No
// digits are zero: the number's one byte was a zero, cut off as a terminator.
std::string FormatHexNumber(const std::string& digits) {
  if (digits.empty()) return "0";
  std::uint64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto read = std::from_chars(digits.data(), end, value, 16);
  if (read.ec != std::errc() || read.ptr != end) return "&h" + digits;
  return std::to_string(value);
}

// A path stored with one pair of quotes around it stands for the path inside them. A quote
// at one end only stays, and the path then names no program.
std::string Unquoted(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

// The look-ups and the start. The second location is read only when the first cannot be,
// and its folder must hold the program. Whether a path names a program that may be
// started is the host's to decide when it starts it. False when nothing could be started.
bool FindAndStart(Registry& registry, SysInfoHost& host) {
  std::string path;
  if (GetKeyValue(registry, kHkeyLocalMachine, kMsinfoKey, kMsinfoPathValue, path)) {
    return host.StartProgram(Unquoted(path));
  }
  std::string folder;
  if (!GetKeyValue(registry, kHkeyLocalMachine, kSharedToolsLocationKey, kMsinfoFolderValue,
                   folder)) {
    return false;
  }
  folder = Unquoted(folder);
  // No folder is no location: "\MSINFO32.EXE" alone would be looked for on whatever drive
  // is current.
  if (folder.empty()) return false;
  const std::string program = folder + "\\" + kMsinfoProgram;
  if (!host.FileExists(program)) return false;
  return host.StartProgram(program);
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
    // Windows reads a text up to its first zero: the text is what comes before it. Any
    // other character after a zero makes a value that is read one way and used another
    // ("run.bat", zero, "x.exe"), and such a value counts as missing. Zeros alone after it
    // are padding.
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos && text.find_first_not_of('\0', zero) != std::string::npos) {
      KeyVal.clear();
      return false;
    }
    KeyVal = text.substr(0, zero);
  } else if (type == kRegDword) {
    KeyVal = FormatHexNumber(HexDigits(text));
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
