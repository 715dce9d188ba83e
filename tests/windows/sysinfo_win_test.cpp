// StartSysInfo on Windows: the real registry below HKEY_LOCAL_MACHINE and a real program
// start. The keys are fixed, so these tests hold a lock against each other (CMake);
// every test puts back what the keys held.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "about/registry_win.h"
#include "about/sysinfo.h"
#include "test_key.h"
#include "win_test_host.h"

namespace {

namespace fs = std::filesystem;
using zelvar::test::TestKey;
using zelvar::test::WinTestHost;

enum class First { kMissing, kProgram, kNoSuchFile };
enum class Second { kMissing, kFolderWithProgram, kFolderWithoutProgram };
enum class Outcome { kStartsFirst, kStartsSecond, kMessage };

struct Flow {
  const char* name;
  First first;
  Second second;
  Outcome outcome;
};

const Flow kFlows[] = {
    // found through the first location; the second is not read although it would do
    {"FirstLocation", First::kProgram, Second::kFolderWithProgram, Outcome::kStartsFirst},
    {"SecondLocation", First::kMissing, Second::kFolderWithProgram, Outcome::kStartsSecond},
    // neither leads anywhere
    {"NeitherLocation", First::kMissing, Second::kMissing, Outcome::kMessage},
    {"SecondFolderWithoutProgram", First::kMissing, Second::kFolderWithoutProgram,
     Outcome::kMessage},
    {"FirstNamesNoProgram", First::kNoSuchFile, Second::kFolderWithProgram, Outcome::kMessage},
};

fs::path OwnFolder() {
  char self[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
  return fs::path(std::string(self, n)).parent_path();
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class StartSysInfoWin : public testing::TestWithParam<Flow> {
 protected:
  void SetUp() override {
    // Folders with blanks in their names, where a careless start would split the path.
    root_ = fs::temp_directory_path() / (std::string("Zelvar Test ") + GetParam().name);
    fs::remove_all(root_);
    fs::create_directories(root_ / "Sys Info");
    fs::create_directories(root_ / "Shared Tools" / "MSINFO");
    firstProgram_ = root_ / "Sys Info" / "System Information.exe";
    secondProgram_ = root_ / "Shared Tools" / "MSINFO" / zelvar::kMsinfoProgram;
  }

  void TearDown() override {
    EXPECT_TRUE(host_.WaitForStarted(30000));
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  void Install(const fs::path& where) { fs::copy_file(OwnFolder() / "started_probe.exe", where); }

  static fs::path Marker(const fs::path& program) { return program.string() + ".started"; }

  fs::path root_, firstProgram_, secondProgram_;
  WinTestHost host_;
};

TEST_P(StartSysInfoWin, StartsTheProgramOrSaysItIsUnavailable) {
  const Flow& f = GetParam();
  TestKey msinfo(HKEY_LOCAL_MACHINE, zelvar::kMsinfoKey);
  TestKey location(HKEY_LOCAL_MACHINE, zelvar::kSharedToolsLocationKey);

  if (f.first == First::kMissing) msinfo.Remove(zelvar::kMsinfoPathValue);
  if (f.first == First::kProgram) Install(firstProgram_);
  if (f.first != First::kMissing) msinfo.SetText(zelvar::kMsinfoPathValue, firstProgram_.string());

  if (f.second == Second::kMissing) location.Remove(zelvar::kMsinfoFolderValue);
  if (f.second == Second::kFolderWithProgram) Install(secondProgram_);
  if (f.second != Second::kMissing)
    location.SetText(zelvar::kMsinfoFolderValue, secondProgram_.parent_path().string());

  zelvar::WinRegistry registry;
  zelvar::StartSysInfo(registry, host_);
  ASSERT_TRUE(host_.WaitForStarted(30000));

  const bool startsFirst = f.outcome == Outcome::kStartsFirst;
  const bool startsSecond = f.outcome == Outcome::kStartsSecond;
  EXPECT_EQ(fs::exists(Marker(firstProgram_)), startsFirst);
  EXPECT_EQ(fs::exists(Marker(secondProgram_)), startsSecond);
  // The program ran as the path that was found, blanks and all.
  if (startsFirst) {
    EXPECT_EQ(ReadFile(Marker(firstProgram_)), firstProgram_.string());
  }
  if (startsSecond) {
    EXPECT_EQ(ReadFile(Marker(secondProgram_)), secondProgram_.string());
  }

  if (f.outcome == Outcome::kMessage) {
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].caption, "Zelvar");
    EXPECT_EQ(host_.messages[0].text, "System Information Is Unavailable At This Time");
    EXPECT_TRUE(host_.started.empty());
  } else {
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(host_.started.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Flows, StartSysInfoWin, testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
