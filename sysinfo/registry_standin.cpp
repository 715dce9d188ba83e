// The registry of systems without one: the System Information program found on the PATH.
#include "sysinfo/registry_standin.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "sysinfo/msinfo_keys.h"
#include "sysinfo/program_start.h"

namespace zelvar {

namespace {

constexpr const char* kPrograms[] = {"hardinfo", "kinfocenter", "gnome-system-monitor"};

// Reading, in either registry view. Any other right (to set values, create sub-keys or
// links, write or delete) is refused: this store cannot be written.
constexpr std::uint32_t kAllowedRights = kKeyRead | kKeyWow64_64Key | kKeyWow64_32Key;

// Key paths and value names compare without case, as in the Windows registry.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

StandInRegistry::StandInRegistry(std::string searchPath) : searchPath_(std::move(searchPath)) {}

std::int32_t StandInRegistry::OpenKey(std::uint32_t root, const std::string& path,
                                      std::uint32_t access, Handle& key) {
  if (root != kHkeyLocalMachine || !SameName(path, kMsinfoKey)) return kErrorFileNotFound;
  if ((access & ~kAllowedRights) != 0) return kErrorAccessDenied;
  key = next_++;
  open_.insert(key);
  return kErrorSuccess;
}

std::int32_t StandInRegistry::QueryValue(Handle key, const std::string& name, std::uint32_t& type,
                                         unsigned char* data, std::uint32_t& size) {
  if (open_.count(key) == 0) return kErrorInvalidHandle;
  if (!SameName(name, kMsinfoPathValue)) return kErrorFileNotFound;
  const std::string program = FindSysInfoProgram();
  if (program.empty()) return kErrorFileNotFound;
  // Stored as text with its terminating zero, as the registry stores REG_SZ.
  const std::size_t needed = program.size() + 1;
  if (needed > size) {
    size = static_cast<std::uint32_t>(needed);
    return kErrorMoreData;
  }
  std::memcpy(data, program.c_str(), needed);
  type = kRegSz;
  size = static_cast<std::uint32_t>(needed);
  return kErrorSuccess;
}

std::int32_t StandInRegistry::CloseKey(Handle key) {
  return open_.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
}

std::string StandInRegistry::FindSysInfoProgram() const {
  std::string searchPath;
  if (searchPath_) {
    searchPath = *searchPath_;
  } else if (const char* env = std::getenv("PATH")) {
    searchPath = env;
  }
  for (const char* program : kPrograms) {
    std::size_t start = 0;
    while (start <= searchPath.size()) {
      std::size_t end = searchPath.find(':', start);
      if (end == std::string::npos) end = searchPath.size();
      std::string dir = searchPath.substr(start, end - start);
      start = end + 1;
      // An empty entry is the working folder; relative entries are no program files.
      if (dir.empty()) continue;
      if (dir.back() != '/') dir += '/';
      const std::string candidate = dir + program;
      if (IsProgramFile(candidate)) return candidate;
    }
  }
  return {};
}

std::unique_ptr<Registry> MakeSystemRegistry() { return std::make_unique<StandInRegistry>(); }

}  // namespace zelvar
