// StartSysInfo on Windows: the real registry below HKEY_LOCAL_MACHINE and a real program
// start. The keys are fixed, so these tests hold a lock against each other (CMake);
// every test puts back what the keys held.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sysinfo/registry_win.h"
#include "sysinfo/sysinfo.h"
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

// The probes write their marker a moment after they are started.
bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// A program that writes "<its path>.started" when it runs (started_probe.exe).
void InstallProbe(const fs::path& where) {
  fs::create_directories(where.parent_path());
  fs::copy_file(OwnFolder() / "started_probe.exe", where, fs::copy_options::overwrite_existing);
}

fs::path Marker(const fs::path& program) { return program.string() + ".started"; }

void ExpectUnavailable(const WinTestHost& host) {
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, "Zelvar");
  EXPECT_EQ(host.messages[0].text, "System Information Is Unavailable At This Time");
  EXPECT_TRUE(host.started.empty());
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
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path root_, firstProgram_, secondProgram_;
  WinTestHost host_;
};

TEST_P(StartSysInfoWin, StartsTheProgramOrSaysItIsUnavailable) {
  const Flow& f = GetParam();
  TestKey msinfo(HKEY_LOCAL_MACHINE, zelvar::kMsinfoKey);
  TestKey location(HKEY_LOCAL_MACHINE, zelvar::kSharedToolsLocationKey);

  if (f.first == First::kMissing) msinfo.Remove(zelvar::kMsinfoPathValue);
  if (f.first == First::kProgram) InstallProbe(firstProgram_);
  if (f.first != First::kMissing) msinfo.SetText(zelvar::kMsinfoPathValue, firstProgram_.string());

  if (f.second == Second::kMissing) location.Remove(zelvar::kMsinfoFolderValue);
  if (f.second == Second::kFolderWithProgram) InstallProbe(secondProgram_);
  if (f.second != Second::kMissing)
    location.SetText(zelvar::kMsinfoFolderValue, secondProgram_.parent_path().string());

  zelvar::WinRegistry registry;
  zelvar::StartSysInfo(registry, host_);

  const bool startsFirst = f.outcome == Outcome::kStartsFirst;
  const bool startsSecond = f.outcome == Outcome::kStartsSecond;
  // The program ran as the path that was found, blanks and all.
  if (startsFirst) {
    ASSERT_TRUE(WaitFor([&] { return !ReadFile(Marker(firstProgram_)).empty(); },
                        std::chrono::seconds(30)));
    EXPECT_EQ(ReadFile(Marker(firstProgram_)), firstProgram_.string());
  }
  if (startsSecond) {
    ASSERT_TRUE(WaitFor([&] { return !ReadFile(Marker(secondProgram_)).empty(); },
                        std::chrono::seconds(30)));
    EXPECT_EQ(ReadFile(Marker(secondProgram_)), secondProgram_.string());
  }
  EXPECT_EQ(fs::exists(Marker(firstProgram_)), startsFirst);
  EXPECT_EQ(fs::exists(Marker(secondProgram_)), startsSecond);

  if (f.outcome == Outcome::kMessage) {
    ExpectUnavailable(host_);
  } else {
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(host_.started.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Flows, StartSysInfoWin, testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

// Values that a command line would take apart: each names, read as a command line, a
// program other than the one written, which is planted where Windows would find it. The
// value is a path, and such a path names no program of its own: nothing runs.
TEST(StartSysInfoWinValue, StartsNoOtherProgramThanTheOneNamed) {
  const fs::path temp = fs::temp_directory_path() / "Zelvar Value Test";
  const fs::path here = temp / "current folder";
  const fs::path tools = "C:\\tools";
  const fs::path spaced = "C:\\Program Files\\Zelvar Value Test\\probe.exe";
  struct Case {
    const char* name;
    std::optional<std::string> first;   // "PATH" under ...\Shared Tools\MSINFO
    std::optional<std::string> second;  // "MSINFO" under ...\Shared Tools Location
    std::vector<fs::path> planted;
    fs::path named;  // the program the value names, when it may run; else empty
  };
  const Case cases[] = {
      // One pair of quotes around the whole value is dropped.
      {"quoted", "\"" + spaced.string() + "\"", {}, {spaced}, spaced},
      // A quote at the end only: as a command line, "C:\Program" and the rest its argument.
      {"trailing quote", spaced.string() + "\"", {}, {spaced, "C:\\Program.exe"}, {}},
      // As a command line, cmd runs C:\tools\a.bat and then b\probe.bat.
      {"batch file with &",
       (tools / "a&b" / "probe.bat").string(),
       {},
       {tools / "a.bat", tools / "a&b" / "probe.bat"},
       {}},
      // Relative values and folders, which would be found in the current folder.
      {"relative", "zelvar probe.exe", {}, {here / "zelvar probe.exe"}, {}},
      {"relative to the current drive", spaced.string().substr(2), {}, {spaced}, {}},
      {"relative folder", {}, "sysinfo", {here / "sysinfo" / zelvar::kMsinfoProgram}, {}},
      {"empty folder", {}, "", {"C:\\MSINFO32.EXE"}, {}},
      // Not an .exe, or no file.
      {"folder named .exe", (temp / "folder.exe").string(), {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove_all(temp, ignored);
    fs::create_directories(here);
    fs::create_directories(temp / "folder.exe");
    for (const fs::path& p : c.planted) {
      if (p.extension() == ".bat") {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "@echo ran> \"%~f0.started\"\r\n";
      } else {
        InstallProbe(p);
      }
    }
    const fs::path before = fs::current_path();
    fs::current_path(here);
    WinTestHost host;
    {
      TestKey msinfo(HKEY_LOCAL_MACHINE, zelvar::kMsinfoKey);
      TestKey location(HKEY_LOCAL_MACHINE, zelvar::kSharedToolsLocationKey);
      if (c.first) {
        msinfo.SetText(zelvar::kMsinfoPathValue, *c.first);
      } else {
        msinfo.Remove(zelvar::kMsinfoPathValue);
      }
      if (c.second) {
        location.SetText(zelvar::kMsinfoFolderValue, *c.second);
      } else {
        location.Remove(zelvar::kMsinfoFolderValue);
      }
      zelvar::WinRegistry registry;
      zelvar::StartSysInfo(registry, host);
    }
    fs::current_path(before);

    auto anyMarker = [&] {
      for (const fs::path& p : c.planted)
        if (fs::exists(Marker(p))) return true;
      return false;
    };
    // Whatever was started has time to write its marker.
    if (!host.started.empty()) WaitFor(anyMarker, std::chrono::seconds(30));
    if (c.named.empty()) {
      ExpectUnavailable(host);
    } else {
      EXPECT_TRUE(host.messages.empty());
      EXPECT_TRUE(
          WaitFor([&] { return !ReadFile(Marker(c.named)).empty(); }, std::chrono::seconds(30)));
      EXPECT_EQ(ReadFile(Marker(c.named)), c.named.string());
    }
    for (const fs::path& p : c.planted) {
      EXPECT_EQ(fs::exists(Marker(p)), p == c.named) << p.string();
    }
    for (const fs::path& p : c.planted) {
      fs::remove(p, ignored);
      fs::remove(Marker(p), ignored);
    }
  }
  std::error_code ignored;
  fs::remove_all(temp, ignored);
  fs::remove_all(tools, ignored);
  fs::remove_all(spaced.parent_path(), ignored);
}

}  // namespace
