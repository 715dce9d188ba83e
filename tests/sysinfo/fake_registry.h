#pragma once

// A registry in memory for the launcher's tests.

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sysinfo/registry.h"

namespace zelvar::testing {

// REG_EXPAND_SZ: a value type that GetKeyValue leaves alone.
inline constexpr std::uint32_t kRegExpandSz = 2;

// FakeRegistry: keys below HKEY_LOCAL_MACHINE held in memory, behaving as the Windows
// registry does for a reading account: an open that asks for more than KEY_READ is
// refused. Every call is written to a shared log, so a test can check their order.
class FakeRegistry : public Registry {
 public:
  struct Value {
    std::uint32_t type;
    std::string bytes;
    // The size the fake reports on success, when it differs from the bytes it wrote.
    std::optional<std::uint32_t> reportedSize = std::nullopt;
  };
  using Key = std::map<std::string, Value>;

  explicit FakeRegistry(std::vector<std::string>& log) : log_(log) {}

  std::map<std::string, Key> keys;

  std::int32_t OpenKey(std::uint32_t root, const std::string& path, std::uint32_t access,
                       Handle& key) override {
    log_.push_back("open " + path + " " + Hex(access));
    if (access != kKeyRead) return kErrorAccessDenied;
    auto it = keys.find(path);
    if (root != kHkeyLocalMachine || it == keys.end()) return kErrorFileNotFound;
    key = next_++;
    open_[key] = &it->second;
    return kErrorSuccess;
  }

  std::int32_t QueryValue(Handle key, const std::string& name, std::uint32_t& type,
                          unsigned char* data, std::uint32_t& size) override {
    log_.push_back("query " + name);
    auto it = open_.find(key);
    if (it == open_.end()) return kErrorInvalidHandle;
    auto value = it->second->find(name);
    if (value == it->second->end()) return kErrorFileNotFound;
    const std::string& bytes = value->second.bytes;
    if (bytes.size() > size) {
      size = static_cast<std::uint32_t>(bytes.size());
      return kErrorMoreData;
    }
    std::memcpy(data, bytes.data(), bytes.size());
    type = value->second.type;
    size = value->second.reportedSize.value_or(static_cast<std::uint32_t>(bytes.size()));
    return kErrorSuccess;
  }

  std::int32_t CloseKey(Handle key) override {
    log_.push_back("close " + std::to_string(key));
    return open_.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
  }

  // Keys opened and not closed yet.
  std::size_t OpenKeys() const { return open_.size(); }

 private:
  static std::string Hex(std::uint32_t v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    do {
      s.insert(s.begin(), kDigits[v % 16]);
      v /= 16;
    } while (v != 0);
    return "0x" + s;
  }

  std::vector<std::string>& log_;
  std::map<Handle, Key*> open_;
  Handle next_ = 1;
};

}  // namespace zelvar::testing
