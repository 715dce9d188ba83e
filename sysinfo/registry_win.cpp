// The registry layer on Windows: the Windows registry itself.
#include "sysinfo/registry_win.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace zelvar {

namespace {

// Predefined root keys are 32-bit values that Windows sign-extends into a handle
// (HKEY_LOCAL_MACHINE is 0xFFFFFFFF80000002 on 64-bit Windows).
HKEY RootHandle(std::uint32_t root) {
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
}

HKEY KeyHandle(Registry::Handle key) { return reinterpret_cast<HKEY>(key); }

}  // namespace

std::int32_t WinRegistry::OpenKey(std::uint32_t root, const std::string& path, std::uint32_t access,
                                  Handle& key) {
  HKEY opened = nullptr;
  const LONG result = RegOpenKeyExA(RootHandle(root), path.c_str(), 0, access, &opened);
  if (result == ERROR_SUCCESS) key = reinterpret_cast<Handle>(opened);
  return result;
}

std::int32_t WinRegistry::QueryValue(Handle key, const std::string& name, std::uint32_t& type,
                                     unsigned char* data, std::uint32_t& size) {
  DWORD valueType = 0;
  DWORD valueSize = size;
  const LONG result =
      RegQueryValueExA(KeyHandle(key), name.c_str(), nullptr, &valueType, data, &valueSize);
  if (result == ERROR_SUCCESS) {
    type = valueType;
    size = valueSize;
  }
  return result;
}

std::int32_t WinRegistry::CloseKey(Handle key) { return RegCloseKey(KeyHandle(key)); }

std::unique_ptr<Registry> MakeSystemRegistry() { return std::make_unique<WinRegistry>(); }

}  // namespace zelvar
