#pragma once

// Registry keys and values that a test sets up and takes away again. Test code only:
// the program itself never writes the registry.

#include <windows.h>

#include <string>
#include <vector>

namespace zelvar::test {

// A key below root, created when missing. On destruction every value set or removed
// through it gets back what it had before, and the key is removed again if it was
// created here.
class TestKey {
 public:
  TestKey(HKEY root, std::string path);
  ~TestKey();
  TestKey(const TestKey&) = delete;
  TestKey& operator=(const TestKey&) = delete;

  void SetBytes(const std::string& name, DWORD type, const std::string& bytes);
  // REG_SZ, with or without the terminating zero byte stored.
  void SetText(const std::string& name, const std::string& text, bool withZero = true);
  void Remove(const std::string& name);

  const std::string& Path() const { return path_; }

 private:
  struct Saved {
    std::string name;
    bool existed;
    DWORD type;
    std::vector<BYTE> data;
  };
  void Save(const std::string& name);

  HKEY root_;
  std::string path_;
  HKEY key_ = nullptr;
  bool created_ = false;
  std::vector<Saved> saved_;
};

}  // namespace zelvar::test
