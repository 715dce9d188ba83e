#pragma once

// A registry key as a handle that closes itself.

#include <cstdint>
#include <string>

#include "sysinfo/registry.h"

namespace zelvar {

// RegistryKey: one attempt to open a registry key, closed when the object goes. The close
// is made after a failed open too, with the null handle, so every open is paired with one
// close. Move-only: a moved-from key is no longer open and closes nothing.
class RegistryKey {
 public:
  RegistryKey(Registry& registry, std::uint32_t root, const std::string& path,
              std::uint32_t access);
  RegistryKey(RegistryKey&& other) noexcept;
  RegistryKey& operator=(RegistryKey&& other) noexcept;
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  ~RegistryKey();

  // Whether the open succeeded.
  bool IsOpen() const { return openResult_ == kErrorSuccess; }

  // Registry::QueryValue on this key.
  std::int32_t Query(const std::string& name, std::uint32_t& type, unsigned char* data,
                     std::uint32_t& size) const;

 private:
  void Close() noexcept;

  Registry* registry_;
  Registry::Handle handle_ = 0;
  std::int32_t openResult_;
};

}  // namespace zelvar
