// Registry keys and values that a test sets up and takes away again.
#include "test_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace zelvar::test {

namespace {

void Check(LONG r, const char* what, const std::string& path) {
  // Registry calls return their error code directly, so the number in the message is r itself, not
  // GetLastError().
  if (r != ERROR_SUCCESS)
    throw std::runtime_error(std::string(what) + " failed (" + std::to_string(r) + ") on " + path);
}

}  // namespace

TestKey::TestKey(HKEY root, std::string path) : root_(root), path_(std::move(path)) {
  DWORD disposition = 0;
  Check(RegCreateKeyExA(root_, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                        &disposition),
        "RegCreateKeyExA", path_);
  // An existing key is merely opened; this flag decides whether the destructor deletes the whole
  // key or restores single values.
  created_ = disposition == REG_CREATED_NEW_KEY;
}

TestKey::~TestKey() {
  if (created_) {
    RegCloseKey(key_);
    // Deleting the tree takes the values with it, so saved_ is not needed here. A failure is
    // reported through EXPECT_EQ because a destructor must not throw.
    EXPECT_EQ(RegDeleteTreeA(root_, path_.c_str()), ERROR_SUCCESS) << path_;
    return;
  }
  // The key was there before: put back what it held, newest change undone last.
  std::for_each(saved_.rbegin(), saved_.rend(), [&](const Saved& s) {
    // Going backwards, a name changed twice gets its first saved state written last, and so ends
    // as it was found.
    if (s.existed)
      RegSetValueExA(key_, s.name.c_str(), 0, s.type, s.data.data(),
                     static_cast<DWORD>(s.data.size()));
    else
      RegDeleteValueA(key_, s.name.c_str());
  });
  RegCloseKey(key_);
}

void TestKey::Save(const std::string& name) {
  Saved s{name, false, 0, {}};
  DWORD size = 0;
  // With no buffer, this call yields just the type and byte count; the second one fetches the
  // data.
  if (RegQueryValueExA(key_, name.c_str(), nullptr, &s.type, nullptr, &size) == ERROR_SUCCESS) {
    s.data.resize(size);
    s.existed = RegQueryValueExA(key_, name.c_str(), nullptr, &s.type, s.data.data(), &size) ==
                ERROR_SUCCESS;
    s.data.resize(size);
  }
  saved_.push_back(std::move(s));
}

void TestKey::SetBytes(const std::string& name, DWORD type, const std::string& bytes) {
  // Must come before the write, or the new value would be saved as the old one.
  Save(name);
  Check(RegSetValueExA(key_, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                       static_cast<DWORD>(bytes.size())),
        "RegSetValueExA", path_ + "\\" + name);
}

void TestKey::SetText(const std::string& name, const std::string& text, bool withZero) {
  // The zero counts as data: "ab" is stored as 3 bytes with it, 2 without.
  SetBytes(name, REG_SZ, withZero ? text + '\0' : text);
}

void TestKey::Remove(const std::string& name) {
  Save(name);
  const LONG r = RegDeleteValueA(key_, name.c_str());
  // A value already missing is no error.
  if (r != ERROR_FILE_NOT_FOUND) Check(r, "RegDeleteValueA", path_ + "\\" + name);
}

}  // namespace zelvar::test
