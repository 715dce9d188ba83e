// A registry key that is closed when it goes.
#include "sysinfo/registry_key.h"

#include <utility>

namespace zelvar {

RegistryKey::RegistryKey(Registry& registry, std::uint32_t root, const std::string& path,
                         std::uint32_t access)
    : registry_(&registry), openResult_(registry.OpenKey(root, path, access, handle_)) {
  // A failed open may have written to the handle; only an open key is ever passed on.
  if (openResult_ != kErrorSuccess) handle_ = 0;
}

RegistryKey::RegistryKey(RegistryKey&& other) noexcept
    : registry_(std::exchange(other.registry_, nullptr)),
      handle_(std::exchange(other.handle_, 0)),
      openResult_(std::exchange(other.openResult_, kErrorInvalidHandle)) {}

RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept {
  if (this != &other) {
    Close();
    registry_ = std::exchange(other.registry_, nullptr);
    handle_ = std::exchange(other.handle_, 0);
    openResult_ = std::exchange(other.openResult_, kErrorInvalidHandle);
  }
  return *this;
}

RegistryKey::~RegistryKey() { Close(); }

std::int32_t RegistryKey::Query(const std::string& name, std::uint32_t& type, unsigned char* data,
                                std::uint32_t& size) const {
  if (!IsOpen()) return kErrorInvalidHandle;
  return registry_->QueryValue(handle_, name, type, data, size);
}

void RegistryKey::Close() noexcept {
  if (registry_ == nullptr) return;
  // The result is of no use: there is nothing left to do with the key either way.
  try {
    registry_->CloseKey(handle_);
  } catch (...) {
  }
  registry_ = nullptr;
  handle_ = 0;
}

}  // namespace zelvar
