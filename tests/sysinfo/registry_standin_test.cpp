// The stand-in registry of systems without one, over a search path of temporary folders.

#include "sysinfo/registry_standin.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sysinfo/sysinfo.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;

class StandIn : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { fs::remove_all(root_); }

  // Empty folders a and b.
  void Fresh() {
    // The process id and the test name keep test processes that run at the same time out of each
    // other's folders.
    root_ = fs::temp_directory_path() /
            ("zelvar-standin-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "a");
    fs::create_directories(root_ / "b");
  }

  std::string Dir(const char* name) const { return (root_ / name).string(); }

  // Writes a script and returns its full path. The permissions replace the file's old ones, so a
  // program that is not executable ends up readable by its owner and nothing more.
  std::string Program(const char* dir, const char* name, bool executable = true) const {
    const fs::path path = root_ / dir / name;
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read);
    return path.string();
  }

  fs::path root_;
};

// The order goes by program first and by folder second: with kinfocenter in a and hardinfo in b,
// the answer is b/hardinfo although a is searched earlier.
TEST_F(StandIn, FindsTheFirstProgramInItsOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> programs;  // folder, program
    bool executable;
    const char* folder;    // a folder of this name in a, or nullptr
    std::string expected;  // folder/program, or "" for none
  };
  const Case cases[] = {
      {"none", {}, true, nullptr, ""},
      {"hardinfo", {{"b", "hardinfo"}}, true, nullptr, "b/hardinfo"},
      {"the first folder wins",
       {{"a", "hardinfo"}, {"b", "hardinfo"}},
       true,
       nullptr,
       "a/hardinfo"},
      {"hardinfo before kinfocenter, in any folder",
       {{"a", "kinfocenter"}, {"b", "hardinfo"}},
       true,
       nullptr,
       "b/hardinfo"},
      {"kinfocenter before gnome-system-monitor",
       {{"a", "gnome-system-monitor"}, {"b", "kinfocenter"}},
       true,
       nullptr,
       "b/kinfocenter"},
      {"gnome-system-monitor",
       {{"b", "gnome-system-monitor"}},
       true,
       nullptr,
       "b/gnome-system-monitor"},
      {"not executable", {{"a", "hardinfo"}}, false, nullptr, ""},
      {"a folder of the name", {}, true, "hardinfo", ""},
      {"an unknown program", {{"a", "msinfo32"}}, true, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, programs left by the previous case would be found in this one.
    Fresh();
    for (const auto& [dir, program] : c.programs) Program(dir, program, c.executable);
    // A folder normally carries execute permission too, so this case fails if the search looks at
    // that permission alone.
    if (c.folder) fs::create_directory(root_ / "a" / c.folder);
    // Relative and empty entries are skipped; a trailing "/" is allowed.
    StandInRegistry registry("relative:" + Dir("a") + "::" + Dir("b") + "/");
    // An empty expectation is kept apart because joining it to the root would give the root's
    // path, not an empty string.
    const std::string expected = c.expected.empty() ? "" : (root_ / c.expected).string();
    EXPECT_EQ(registry.FindSysInfoProgram(), expected);
  }
}

TEST_F(StandIn, ServesOnlyThePathOfTheProgram) {
  const std::string hardinfo = Program("a", "hardinfo");
  StandInRegistry registry(Dir("a"));
  std::string keyVal;
  EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, kMsinfoKey, kMsinfoPathValue, keyVal));
  EXPECT_EQ(keyVal, hardinfo);
  // The registry compares names without case.
  EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, "software\\microsoft\\shared tools\\msinfo",
                          "path", keyVal));
  EXPECT_EQ(keyVal, hardinfo);

  // The old text shows that a failed read empties the result rather than leaving it as it was.
  keyVal = "old";
  EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kMsinfoKey, "Other", keyVal));
  EXPECT_EQ(keyVal, "");
  EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kSharedToolsLocationKey, kMsinfoFolderValue,
                           keyVal));
  EXPECT_FALSE(GetKeyValue(registry, 0x80000001, kMsinfoKey, kMsinfoPathValue, keyVal));
}

TEST_F(StandIn, OpensForReadingOnly) {
  StandInRegistry registry(Dir("a"));
  for (std::uint32_t access : {0x2003Fu, 0x20006u, 0x10000u, 0x80000000u, 0x40000000u}) {
    Registry::Handle key = 0;
    EXPECT_EQ(registry.OpenKey(kHkeyLocalMachine, kMsinfoKey, access, key), kErrorAccessDenied)
        << std::hex << access;
  }
  Registry::Handle key = 0;
  ASSERT_EQ(registry.OpenKey(kHkeyLocalMachine, kMsinfoKey, kKeyRead, key), kErrorSuccess);
  EXPECT_EQ(registry.CloseKey(key), kErrorSuccess);
  // The first close gives the handle up, so closing it again must fail.
  EXPECT_EQ(registry.CloseKey(key), kErrorInvalidHandle);
  EXPECT_EQ(registry.CloseKey(0), kErrorInvalidHandle);
}

TEST_F(StandIn, PathTooLongForTheBufferCountsAsMissing) {
  // A folder name that makes the program's path longer than 1023 bytes.
  fs::path deep = root_ / "a";
  while (deep.string().size() < 1030) deep /= std::string(200, 'd');
  // Each step adds 201 bytes and the loop ends at 1030 or more, so with "/hardinfo" the path has
  // at least 1039.
  fs::create_directories(deep);
  std::ofstream(deep / "hardinfo") << "#!/bin/sh\n";
  fs::permissions(deep / "hardinfo", fs::perms::owner_all);
  StandInRegistry registry(deep.string());
  // The search still returns the long path in full; it is the read through GetKeyValue that fails.
  EXPECT_EQ(registry.FindSysInfoProgram(), (deep / "hardinfo").string());
  std::string keyVal = "old";
  EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kMsinfoKey, kMsinfoPathValue, keyVal));
  EXPECT_EQ(keyVal, "");
}

TEST_F(StandIn, ReadsThePathOfTheEnvironment) {
  const std::string kinfocenter = Program("b", "kinfocenter");
  const char* saved = std::getenv("PATH");
  // Copied before PATH is changed, since setenv may invalidate the pointer that getenv returned.
  const std::string savedPath = saved ? saved : "";
  ::setenv("PATH", (Dir("a") + ":" + Dir("b")).c_str(), 1);
  StandInRegistry registry;
  const std::string found = registry.FindSysInfoProgram();
  ::setenv("PATH", "", 1);
  // The same registry object must now find nothing, which holds only if PATH is read at each
  // search and not kept from construction.
  const std::string none = registry.FindSysInfoProgram();
  ::setenv("PATH", savedPath.c_str(), 1);
  // Both results are checked after PATH is put back.
  EXPECT_EQ(found, kinfocenter);
  EXPECT_EQ(none, "");
}

}  // namespace
}  // namespace zelvar
