#pragma once

// The System Information launcher: finds the system's System Information program through
// the registry and starts it, or says that it is unavailable.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "sysinfo/msinfo_keys.h"
#include "sysinfo/registry.h"
#include "sysinfo/sysinfo_host.h"

namespace zelvar {

inline constexpr char kSysInfoUnavailable[] = "System Information Is Unavailable At This Time";

// Raised by GetKeyValue for a value that the registry reports with a size of 0.
class KeyValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// GetKeyValue: reads the value SubKeyRef of the key KeyName below the root KeyRoot as text.
// The key is opened for reading (KEY_READ) and closed again before returning, whether the
// open succeeded or not. The value is read into a 1024-byte buffer (a larger value counts
// as missing) and cut to the returned size, dropping a terminating zero byte.
// - REG_SZ: KeyVal becomes the text up to its first zero byte; zero bytes after it are
//   dropped, and a value with anything else after a zero counts as missing.
// - REG_DWORD: KeyVal becomes the number as unsigned decimal text ("2565" for the bytes
//   05 0A 00 00). The bytes are read least significant first into hexadecimal digits,
//   and "&h" with those digits is formatted as the number it stands for; digits beyond
//   64 bits are no number, and KeyVal keeps the "&h" text unformatted.
// - any other type: KeyVal keeps what it held.
// Returns true when the value was read. When the key or the value is missing (or is such a
// text), KeyVal becomes "" and the result is false. Throws KeyValueError when the registry reports
// the value with a size of 0 (KeyVal is left as it was).
bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// StartSysInfo: starts the System Information program. The path is read first from
// "PATH" under ...\Shared Tools\MSINFO; only when that value cannot be read, from "MSINFO"
// under ...\Shared Tools Location, a folder (not empty) whose "MSINFO32.EXE" must exist as
// an ordinary file. One pair of quotes around a whole value is dropped. The path is
// started as a path, by the host, under the rules of StartProgramFile
// (sysinfo/program_start.h). Every failure on the
// way (both look-ups failing, the file missing, the start failing, any error raised) ends
// in one message box, "System Information Is Unavailable At This Time", with the caption
// "Zelvar".
void StartSysInfo(Registry& registry, SysInfoHost& host);

}  // namespace zelvar
