// StartSysInfo on Windows: the real registry below HKEY_LOCAL_MACHINE and a real program
// start. The keys are fixed, so these tests hold a lock against each other (CMake);
// every test puts back what the keys held.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sysinfo/program_start.h"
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

// Of the programs planted, only `named` started, and wrote its marker (none: the message
// that there is none, and nothing started).
void ExpectOnlyStarted(const WinTestHost& host, const std::vector<fs::path>& planted,
                       const fs::path& named) {
  auto anyMarker = [&] {
    for (const fs::path& p : planted)
      if (fs::exists(Marker(p))) return true;
    return false;
  };
  // Whatever was started has time to write its marker.
  if (!host.started.empty()) WaitFor(anyMarker, std::chrono::seconds(30));
  if (named.empty()) {
    ExpectUnavailable(host);
  } else {
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(
        WaitFor([&] { return !ReadFile(Marker(named)).empty(); }, std::chrono::seconds(30)));
    EXPECT_EQ(ReadFile(Marker(named)), named.string());
  }
  for (const fs::path& p : planted) EXPECT_EQ(fs::exists(Marker(p)), p == named) << p.string();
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

    ExpectOnlyStarted(host, c.planted, c.named);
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

// Runs one of the system's own tools (regedit, attrib) and waits for it: the values and
// attributes come from where a user or an installer would set them. Returns its exit code.
DWORD RunTool(const std::wstring& program, const std::wstring& arguments) {
  std::wstring line = L"\"" + program + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return GetLastError();
  }
  DWORD code = WAIT_TIMEOUT;
  if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
    GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

std::wstring SystemFolder() {
  wchar_t folder[MAX_PATH];
  const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
  return std::wstring(folder, n);
}

std::wstring WindowsFolder() {
  wchar_t folder[MAX_PATH];
  const UINT n = GetWindowsDirectoryW(folder, MAX_PATH);
  return std::wstring(folder, n);
}

std::wstring Quoted(const fs::path& p) { return L"\"" + p.wstring() + L"\""; }

// A text value as a .reg file of regedit 5 writes it: hex(1) for REG_SZ, hex(2) for
// REG_EXPAND_SZ, each character as two bytes, zeros included.
std::string RegLine(const std::string& name, int type, const std::string& text) {
  std::string line = "\"" + name + "\"=hex(" + std::to_string(type) + "):";
  char byte[8];
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::snprintf(byte, sizeof byte, "%s%02x,00", i == 0 ? "" : ",",
                  static_cast<unsigned char>(text[i]));
    line += byte;
  }
  return line + "\r\n";
}

// Values that hold a zero character before their end, imported with "regedit /S": Windows
// reads such a text up to the zero, so the launcher must test and start exactly that, and
// a value with more after the zero counts as missing.
TEST(StartSysInfoWinValue, ValuesWithZerosStartNothingElse) {
  const fs::path dir = fs::temp_directory_path() / "Zelvar Zero Test";
  const std::string z(1, '\0');
  const fs::path batch = dir / "run.bat";
  const fs::path com = dir / "notexe.com";
  const fs::path probe = dir / "probe.exe";
  const fs::path folder = dir / "folder";
  const fs::path inFolder = folder / zelvar::kMsinfoProgram;
  struct Value {
    int type;  // 1 REG_SZ, 2 REG_EXPAND_SZ
    std::string text;
  };
  struct Case {
    const char* name;
    std::optional<Value> first;   // "PATH" under ...\Shared Tools\MSINFO
    std::optional<Value> second;  // "MSINFO" under ...\Shared Tools Location
    fs::path named;               // the program that may run; else empty
  };
  const Case cases[] = {
      // CreateProcessW would start run.bat through cmd: the value counts as missing
      {"batch file, zero, .exe", Value{1, batch.string() + z + "x.exe" + z}, {}, {}},
      {"batch file, zero, .exe, then the second location",
       Value{1, batch.string() + z + "x.exe" + z}, Value{1, folder.string() + z}, inFolder},
      // an .exe image named .com would run
      {"com file, zero, .exe, no final zero", Value{1, com.string() + z + ".exe"}, {}, {}},
      // an expandable text is no text the launcher reads: the path stays empty
      {"expandable text with a zero", Value{2, batch.string() + z + "x.exe" + z}, {}, {}},
      {"folder, zero, more", {}, Value{1, folder.string() + z + "x" + z}, {}},
      // zeros alone after the text change nothing
      {"program, then zeros", Value{1, probe.string() + z + z + z}, {}, probe},
  };
  const fs::path reg = fs::temp_directory_path() / "zelvar zero test.reg";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    fs::create_directories(folder);
    std::ofstream(batch) << "@echo ran> \"%~f0.started\"\r\n";
    InstallProbe(com);
    InstallProbe(probe);
    InstallProbe(inFolder);
    WinTestHost host;
    {
      TestKey msinfo(HKEY_LOCAL_MACHINE, zelvar::kMsinfoKey);
      TestKey location(HKEY_LOCAL_MACHINE, zelvar::kSharedToolsLocationKey);
      msinfo.Remove(zelvar::kMsinfoPathValue);
      location.Remove(zelvar::kMsinfoFolderValue);
      std::string file = "Windows Registry Editor Version 5.00\r\n\r\n";
      if (c.first) {
        file += "[HKEY_LOCAL_MACHINE\\" + std::string(zelvar::kMsinfoKey) + "]\r\n" +
                RegLine(zelvar::kMsinfoPathValue, c.first->type, c.first->text) + "\r\n";
      }
      if (c.second) {
        file += "[HKEY_LOCAL_MACHINE\\" + std::string(zelvar::kSharedToolsLocationKey) + "]\r\n" +
                RegLine(zelvar::kMsinfoFolderValue, c.second->type, c.second->text) + "\r\n";
      }
      // In UTF-16 with its byte-order mark, as regedit writes its own files.
      std::string wide = "\xFF\xFE";
      for (char ch : file) wide += {ch, '\0'};
      std::ofstream(reg, std::ios::binary) << wide;
      ASSERT_EQ(RunTool(WindowsFolder() + L"\\regedit.exe", L"/S " + Quoted(reg)), 0u);
      zelvar::WinRegistry registry;
      zelvar::StartSysInfo(registry, host);
    }
    const std::vector<fs::path> planted = {batch, com, probe, inFolder};
    ExpectOnlyStarted(host, planted, c.named);
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  fs::remove(reg, ignored);
}

// The Windows calls below the host read a path up to its first zero character: the file
// test and the start refuse a path holding one themselves, whatever their caller read.
TEST(ProgramStartWin, PathsHoldingAZeroNameNothing) {
  const fs::path dir = fs::temp_directory_path() / "Zelvar Zero Path Test";
  const fs::path batch = dir / "run.bat";
  const fs::path probe = dir / "probe.exe";
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  fs::create_directories(dir);
  std::ofstream(batch) << "@echo ran> \"%~f0.started\"\r\n";
  InstallProbe(probe);
  const std::string z(1, '\0');
  // Up to the zero, each names what the call accepts.
  ASSERT_TRUE(zelvar::OrdinaryFileExists(probe.string()));
  EXPECT_FALSE(zelvar::OrdinaryFileExists(probe.string() + z + "x"));
  EXPECT_FALSE(zelvar::StartProgramFile(batch.string() + z + "x.exe"));
  EXPECT_FALSE(zelvar::StartProgramFile(probe.string() + z + "x.exe"));
  fs::remove_all(dir, ignored);
}

// The program in the folder of the second location, as attrib leaves it: only an ordinary
// file counts, and a hidden or system file or a folder of its name is no program found.
TEST(StartSysInfoWinValue, OnlyAnOrdinaryFileInTheFolderStarts) {
  const fs::path folder = fs::temp_directory_path() / "Zelvar Attribute Test";
  const fs::path program = folder / zelvar::kMsinfoProgram;
  struct Case {
    const char* name;
    const wchar_t* attrib;  // attrib's argument; none for a folder of the program's name
    DWORD attribute;        // the attribute it sets
    bool starts;
  };
  const Case cases[] = {
      {"ordinary file", L"-h -s", 0, true},
      {"system file", L"+s", FILE_ATTRIBUTE_SYSTEM, false},
      {"hidden file", L"+h", FILE_ATTRIBUTE_HIDDEN, false},
      {"folder", nullptr, FILE_ATTRIBUTE_DIRECTORY, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (c.attrib) {
      InstallProbe(program);
      ASSERT_EQ(RunTool(SystemFolder() + L"\\attrib.exe",
                        std::wstring(c.attrib) + L" " + Quoted(program)),
                0u);
    } else {
      fs::create_directories(program);
    }
    const DWORD attributes = GetFileAttributesW(program.wstring().c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    ASSERT_EQ(attributes & c.attribute, c.attribute) << "the attribute did not stick";

    WinTestHost host;
    {
      TestKey msinfo(HKEY_LOCAL_MACHINE, zelvar::kMsinfoKey);
      TestKey location(HKEY_LOCAL_MACHINE, zelvar::kSharedToolsLocationKey);
      msinfo.Remove(zelvar::kMsinfoPathValue);
      location.SetText(zelvar::kMsinfoFolderValue, folder.string());
      zelvar::WinRegistry registry;
      zelvar::StartSysInfo(registry, host);
    }
    if (c.starts) {
      EXPECT_TRUE(host.messages.empty());
      EXPECT_TRUE(
          WaitFor([&] { return !ReadFile(Marker(program)).empty(); }, std::chrono::seconds(30)));
    } else {
      ExpectUnavailable(host);
      EXPECT_FALSE(fs::exists(Marker(program)));
    }
    if (c.attrib) RunTool(SystemFolder() + L"\\attrib.exe", L"-h -s " + Quoted(program));
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace
