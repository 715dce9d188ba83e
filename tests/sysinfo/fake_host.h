#pragma once

// A desktop in memory for the launcher's tests.

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "sysinfo/sysinfo_host.h"

namespace zelvar::testing {

// FakeHost: a file system of a few files, programs that start or not, and message boxes
// that are only written to the shared log.
class FakeHost : public SysInfoHost {
 public:
  explicit FakeHost(std::vector<std::string>& log) : log_(log) {}

  std::set<std::string> files;
  std::set<std::string> startable;
  // Starting this path raises an error instead of failing.
  std::string raisesOnStart;

  void ShowMessage(const std::string& caption, const std::string& text) override {
    log_.push_back("message " + caption + ": " + text);
  }
  bool FileExists(const std::string& path) override {
    log_.push_back("exists " + path);
    return files.count(path) == 1;
  }
  bool StartProgram(const std::string& path) override {
    log_.push_back("start " + path);
    if (!raisesOnStart.empty() && path == raisesOnStart) throw std::runtime_error("no start");
    return startable.count(path) == 1;
  }

 private:
  std::vector<std::string>& log_;
};

}  // namespace zelvar::testing
