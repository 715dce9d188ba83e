#pragma once

// The registry layer: the three registry calls the System Information launcher needs,
// behind one interface, so that the launcher runs against the Windows registry, against
// the stand-in of other systems, or against a fake in tests.

#include <cstdint>
#include <memory>
#include <string>

namespace zelvar {

// The root key HKEY_LOCAL_MACHINE as its 32-bit handle value.
inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002;
// KEY_READ: READ_CONTROL with query value, enumerate sub-keys and notify. Opening for
// anything more fails for accounts that may only read a key.
inline constexpr std::uint32_t kKeyRead = 0x20019;
// KEY_WOW64_64KEY and KEY_WOW64_32KEY: which registry view, the 64-bit or the 32-bit one,
// a key is opened in.
inline constexpr std::uint32_t kKeyWow64_64Key = 0x0100;
inline constexpr std::uint32_t kKeyWow64_32Key = 0x0200;
// The value types that GetKeyValue reads.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;
// Results: 0 is success, anything else a failure; these few are the ones the stand-in
// and the fakes give.
inline constexpr std::int32_t kErrorSuccess = 0;
inline constexpr std::int32_t kErrorFileNotFound = 2;
inline constexpr std::int32_t kErrorAccessDenied = 5;
inline constexpr std::int32_t kErrorInvalidHandle = 6;
inline constexpr std::int32_t kErrorMoreData = 234;

// Registry: open a key, read one value of it, close it. Key paths and value names are
// 8-bit text in the system's code page; data are raw bytes.
class Registry {
 public:
  // An open key; 0 is the null handle.
  using Handle = std::uintptr_t;

  virtual ~Registry() = default;

  // Opens `path` below the root key `root` with the access mask `access`. On success
  // returns 0 and sets `key`; on failure returns another value and leaves `key` alone.
  virtual std::int32_t OpenKey(std::uint32_t root, const std::string& path, std::uint32_t access,
                               Handle& key) = 0;

  // Reads the value `name` of `key` into `data`, which holds `size` bytes. On success
  // returns 0 and sets `type` and `size` (the bytes of the value, a stored terminating
  // zero included). A value larger than `size` bytes fails (kErrorMoreData).
  virtual std::int32_t QueryValue(Handle key, const std::string& name, std::uint32_t& type,
                                  unsigned char* data, std::uint32_t& size) = 0;

  // Closes `key`. Closing the null handle does nothing and fails.
  virtual std::int32_t CloseKey(Handle key) = 0;
};

// The registry of this system: the Windows registry on Windows, the stand-in elsewhere.
std::unique_ptr<Registry> MakeSystemRegistry();

}  // namespace zelvar
