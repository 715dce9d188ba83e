#pragma once

// The registry layer on Windows.

#include "sysinfo/registry.h"

namespace zelvar {

// WinRegistry: the Windows registry through advapi32's RegOpenKeyExA, RegQueryValueExA
// and RegCloseKey. Built on Windows only.
class WinRegistry : public Registry {
 public:
  std::int32_t OpenKey(std::uint32_t root, const std::string& path, std::uint32_t access,
                       Handle& key) override;
  std::int32_t QueryValue(Handle key, const std::string& name, std::uint32_t& type,
                          unsigned char* data, std::uint32_t& size) override;
  std::int32_t CloseKey(Handle key) override;
};

}  // namespace zelvar
