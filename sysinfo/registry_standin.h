#pragma once

// The stand-in registry of systems without one.

#include <optional>
#include <set>
#include <string>

#include "sysinfo/registry.h"

namespace zelvar {

// StandInRegistry: the registry of systems without one. Read-only, and it serves one
// value: "PATH" under HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO is the full
// path of the first system information program found on the search path, of hardinfo,
// kinfocenter and gnome-system-monitor in that order. The key opens (for reading only)
// even when none is found; then its value is missing. Every other key is missing.
class StandInRegistry : public Registry {
 public:
  // Searches the PATH of the environment at every read.
  StandInRegistry() = default;
  // Searches `searchPath` (directories separated by ':') instead.
  explicit StandInRegistry(std::string searchPath);

  std::int32_t OpenKey(std::uint32_t root, const std::string& path, std::uint32_t access,
                       Handle& key) override;
  std::int32_t QueryValue(Handle key, const std::string& name, std::uint32_t& type,
                          unsigned char* data, std::uint32_t& size) override;
  std::int32_t CloseKey(Handle key) override;

  // The full path of the first system information program on the search path, or "".
  // Empty and relative entries of the search path are skipped.
  std::string FindSysInfoProgram() const;

 private:
  std::optional<std::string> searchPath_;
  std::set<Handle> open_;
  Handle next_ = 1;
};

}  // namespace zelvar
