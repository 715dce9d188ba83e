// GetKeyValue and StartSysInfo against a fake registry and a fake desktop.

#include "sysinfo/sysinfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sysinfo/registry_key.h"
#include "tests/sysinfo/fake_host.h"
#include "tests/sysinfo/fake_registry.h"

namespace zelvar {
namespace {

using testing::FakeHost;
using testing::FakeRegistry;
using testing::kRegExpandSz;
using Log = std::vector<std::string>;

// Runs the registry look-up and the launcher against fakes that write their calls as lines into
// one shared log. The expectations compare that whole log, so the order of calls counts as much as
// the result, and one call too many fails a case just as a missing one does. The log is made
// before the fakes, which keep adding to it, and it is made anew with them for each case, so
// handle numbers start over. One test follows a single key handle through moves instead.
const std::string kKey = "SOFTWARE\\Test";
// 0x20019 is KEY_READ of Windows, so opening the key with any wider access changes this line and
// fails the comparison.
const std::string kOpenKey = "open SOFTWARE\\Test 0x20019";

// Built from a range and not from a C string, so zero bytes count: 05 0A 00 00 gives four
// characters, where a C string would end after two.
std::string Bytes(std::initializer_list<unsigned char> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

std::string Joined(const Log& log) {
  std::string s;
  for (const std::string& line : log) s += "\n  " + line;
  return s;
}

TEST(GetKeyValue, ReadsOneValueAndClosesTheKey) {
  struct Case {
    const char* name;
    bool keyExists;
    std::optional<FakeRegistry::Value> value;  // the value "V" of the key
    bool expected;
    std::string keyVal;  // KeyVal afterwards; it holds "old" before the call
  };
  const std::string long1023(1023, 'x');
  const std::string long1024(1024, 'x');
  const Case cases[] = {
      // text
      {"text with its terminating zero",
       true,
       {{kRegSz, std::string("C:\\a b\\x.exe\0", 13)}},
       true,
       "C:\\a b\\x.exe"},
      {"text without terminating zero", true, {{kRegSz, "C:\\a b\\x.exe"}}, true, "C:\\a b\\x.exe"},
      {"empty text with its zero", true, {{kRegSz, std::string(1, '\0')}}, true, ""},
      {"1024 bytes: fills the buffer", true, {{kRegSz, long1023 + '\0'}}, true, long1023},
      {"1024 bytes without zero", true, {{kRegSz, long1024}}, true, long1024},
      {"1025 bytes: too large, counts as missing", true, {{kRegSz, long1024 + '\0'}}, false, ""},
      {"a size reported beyond the buffer", true, {{kRegSz, "abc", 2000}}, false, ""},
      // Windows reads a text up to its first zero: anything after it makes the value missing
      {"text, zero, more text: missing",
       true,
       {{kRegSz, std::string("C:\\probe\\run.bat\0x.exe\0", 23)}},
       false,
       ""},
      {"text, zero, more text, no final zero: missing",
       true,
       {{kRegSz, std::string("C:\\notexe.com\0.exe", 18)}},
       false,
       ""},
      {"a zero first: missing", true, {{kRegSz, std::string("\0C:\\x.exe", 10)}}, false, ""},
      {"zeros after the text are padding",
       true,
       {{kRegSz, std::string("C:\\x.exe\0\0\0", 11)}},
       true,
       "C:\\x.exe"},
      // missing
      {"missing key", false, std::nullopt, false, ""},
      {"missing value", true, std::nullopt, false, ""},
      // other types
      {"expandable text left alone",
       true,
       {{kRegExpandSz, std::string("%SystemRoot%\0", 13)}},
       true,
       "old"},
      // 32-bit numbers, least significant byte first, as unsigned decimal text
      {"dword 05 0A 00 00", true, {{kRegDword, Bytes({0x05, 0x0A, 0x00, 0x00})}}, true, "2565"},
      {"dword 78 56 34 12",
       true,
       {{kRegDword, Bytes({0x78, 0x56, 0x34, 0x12})}},
       true,
       "305419896"},
      {"dword FF FF FF FF",
       true,
       {{kRegDword, Bytes({0xFF, 0xFF, 0xFF, 0xFF})}},
       true,
       "4294967295"},
      {"dword 0", true, {{kRegDword, Bytes({0x00, 0x00, 0x00, 0x00})}}, true, "0"},
      {"one zero byte: cut as a terminator, it leaves the number 0",
       true,
       {{kRegDword, Bytes({0x00})}},
       true,
       "0"},
      {"64 bits: the largest number",
       true,
       {{kRegDword, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}},
       true,
       "18446744073709551615"},
      {"zero bytes above 64 bits add no digits",
       true,
       {{kRegDword, Bytes({0x0F, 0, 0, 0, 0, 0, 0, 0xA0, 0, 0})}},
       true,
       "11529215046068469775"},
      {"number of more than 64 bits stays hexadecimal",
       true,
       {{kRegDword, Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0x10})}},
       true,
       "&h100000000000000001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    FakeRegistry registry(log);
    if (c.keyExists) {
      registry.keys[kKey] = {};
      if (c.value) registry.keys[kKey]["V"] = *c.value;
    }
    std::string keyVal = "old";
    EXPECT_EQ(GetKeyValue(registry, kHkeyLocalMachine, kKey, "V", keyVal), c.expected);
    EXPECT_EQ(keyVal, c.keyVal);
    // Opened for reading only, and closed again: with the null handle after a failed open.
    Log expected = {kOpenKey};
    if (c.keyExists) expected.push_back("query V");
    expected.push_back(c.keyExists ? "close 1" : "close 0");
    EXPECT_EQ(log, expected) << Joined(log);
    EXPECT_EQ(registry.OpenKeys(), 0u);
  }
}

// The type makes no difference here: text, number and expandable text of size 0 all raise. KeyVal
// keeps its text, unlike after a missing value, and the close has to happen while the exception
// leaves the function.
TEST(GetKeyValue, SizeZeroRaisesAndStillClosesTheKey) {
  for (std::uint32_t type : {kRegSz, kRegDword, kRegExpandSz}) {
    SCOPED_TRACE(type);
    Log log;
    FakeRegistry registry(log);
    registry.keys[kKey]["V"] = {type, ""};
    std::string keyVal = "old";
    EXPECT_THROW(GetKeyValue(registry, kHkeyLocalMachine, kKey, "V", keyVal), KeyValueError);
    EXPECT_EQ(keyVal, "old");
    EXPECT_EQ(log, (Log{kOpenKey, "query V", "close 1"})) << Joined(log);
  }
}

// Exactly one object owns a handle at a time, and a moved-from one neither queries nor closes. A
// second close of the same handle would show up as an extra line in the log.
TEST(RegistryKey, ClosesOnceAfterAMove) {
  Log log;
  FakeRegistry registry(log);
  registry.keys[kKey] = {};
  {
    RegistryKey first(registry, kHkeyLocalMachine, kKey, kKeyRead);
    ASSERT_TRUE(first.IsOpen());
    RegistryKey second(std::move(first));
    // The open key moved along: it answers a query, the moved-from one does not.
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // Answered without reaching the registry: the final log holds a single "query V", which comes
    // from the next call.
    EXPECT_EQ(first.Query("V", type, nullptr, size), kErrorInvalidHandle);
    EXPECT_EQ(second.Query("V", type, nullptr, size), kErrorFileNotFound);
    // A failed open leaves an object that still owes a close, with handle 0.
    RegistryKey third(registry, kHkeyLocalMachine, "SOFTWARE\\Missing", kKeyRead);
    EXPECT_FALSE(third.IsOpen());
    third = std::move(second);  // closes the failed attempt, takes over the open key
    EXPECT_EQ(log.back(), "close 0");
  }
  // "close 1" comes from the end of the block, where third is the only owner left; first and
  // second add nothing when they are destroyed.
  EXPECT_EQ(log, (Log{kOpenKey, "query V", "open SOFTWARE\\Missing 0x20019", "close 0", "close 1"}))
      << Joined(log);
}

// The message every failure of the launcher ends in.
const std::string kMessage = "message Zelvar: System Information Is Unavailable At This Time";
const std::string kOpenFirst = "open SOFTWARE\\Microsoft\\Shared Tools\\MSINFO 0x20019";
const std::string kOpenSecond = "open SOFTWARE\\Microsoft\\Shared Tools Location 0x20019";

// The second location is read only when the first look-up returns false. Once the first returns
// true the choice is final: a program that fails to start, or an empty path, leads to the message
// and not to the second location. A raised error ends in the same message, whether it comes from a
// look-up or from the start.
TEST(StartSysInfo, LooksUpStartsOrSaysUnavailable) {
  struct Case {
    const char* name;
    std::optional<FakeRegistry::Value> first;   // "PATH" under ...\Shared Tools\MSINFO
    std::optional<FakeRegistry::Value> second;  // "MSINFO" under ...\Shared Tools Location
    bool programInFolder;                       // D:\Sys\MSINFO32.EXE exists
    Log expected;
  };
  // Appended to texts to store a zero, which a literal joined to a string would lose.
  const std::string z(1, '\0');
  const FakeRegistry::Value tool = {kRegSz, "C:\\Tools\\msinfo32.exe" + z};
  const FakeRegistry::Value folder = {kRegSz, "D:\\Sys" + z};
  // Handles are numbered by successful opens, so "close 2" means both keys opened, while a failed
  // open gives "close 0" and uses up no number. A "start" line records the attempt, not its
  // success; a failed one is followed by the message. An expandable first value shows both rules:
  // the look-up returns true but leaves the path empty, so the log has "start " with nothing after
  // it, then the message.
  const Case cases[] = {
      {"first location only: started untested, second not read",
       tool,
       std::nullopt,
       false,
       {kOpenFirst, "query PATH", "close 1", "start C:\\Tools\\msinfo32.exe"}},
      {"second location with the program in its folder",
       std::nullopt,
       folder,
       true,
       {kOpenFirst, "close 0", kOpenSecond, "query MSINFO", "close 1",
        "exists D:\\Sys\\MSINFO32.EXE", "start D:\\Sys\\MSINFO32.EXE"}},
      {"second location without the program",
       std::nullopt,
       folder,
       false,
       {kOpenFirst, "close 0", kOpenSecond, "query MSINFO", "close 1",
        "exists D:\\Sys\\MSINFO32.EXE", kMessage}},
      {"both missing",
       std::nullopt,
       std::nullopt,
       false,
       {kOpenFirst, "close 0", kOpenSecond, "close 0", kMessage}},
      {"first names a missing program: no second look-up",
       FakeRegistry::Value{kRegSz, "C:\\Gone\\msinfo32.exe" + z},
       folder,
       true,
       {kOpenFirst, "query PATH", "close 1", "start C:\\Gone\\msinfo32.exe", kMessage}},
      {"first with more text after a zero counts as missing: second look-up",
       FakeRegistry::Value{kRegSz, "C:\\probe\\run.bat" + z + "x.exe" + z},
       folder,
       true,
       {kOpenFirst, "query PATH", "close 1", kOpenSecond, "query MSINFO", "close 2",
        "exists D:\\Sys\\MSINFO32.EXE", "start D:\\Sys\\MSINFO32.EXE"}},
      {"second with more text after a zero counts as missing",
       std::nullopt,
       FakeRegistry::Value{kRegSz, "D:\\Sys" + z + "x" + z},
       true,
       {kOpenFirst, "close 0", kOpenSecond, "query MSINFO", "close 1", kMessage}},
      {"first of another type: the empty path fails to start",
       FakeRegistry::Value{kRegExpandSz, "%ProgramFiles%\\msinfo32.exe" + z},
       folder,
       true,
       {kOpenFirst, "query PATH", "close 1", "start ", kMessage}},
      {"first with size 0: the error reaches the message",
       FakeRegistry::Value{kRegSz, ""},
       folder,
       true,
       {kOpenFirst, "query PATH", "close 1", kMessage}},
      {"second with size 0",
       std::nullopt,
       FakeRegistry::Value{kRegSz, ""},
       true,
       {kOpenFirst, "close 0", kOpenSecond, "query MSINFO", "close 1", kMessage}},
      // one pair of quotes around a whole value goes
      {"first in quotes",
       FakeRegistry::Value{kRegSz, "\"C:\\Tools\\msinfo32.exe\"" + z},
       std::nullopt,
       false,
       {kOpenFirst, "query PATH", "close 1", "start C:\\Tools\\msinfo32.exe"}},
      {"a quote at one end only stays",
       FakeRegistry::Value{kRegSz, "C:\\Tools\\msinfo32.exe\"" + z},
       std::nullopt,
       false,
       {kOpenFirst, "query PATH", "close 1", "start C:\\Tools\\msinfo32.exe\"", kMessage}},
      {"second in quotes",
       std::nullopt,
       FakeRegistry::Value{kRegSz, "\"D:\\Sys\"" + z},
       true,
       {kOpenFirst, "close 0", kOpenSecond, "query MSINFO", "close 1",
        "exists D:\\Sys\\MSINFO32.EXE", "start D:\\Sys\\MSINFO32.EXE"}},
      {"second empty: no folder, no file looked for",
       std::nullopt,
       FakeRegistry::Value{kRegSz, z},
       true,
       {kOpenFirst, "close 0", kOpenSecond, "query MSINFO", "close 1", kMessage}},
      {"second only a pair of quotes",
       std::nullopt,
       FakeRegistry::Value{kRegSz, "\"\"" + z},
       true,
       {kOpenFirst, "close 0", kOpenSecond, "query MSINFO", "close 1", kMessage}},
      {"starting raises an error",
       FakeRegistry::Value{kRegSz, "C:\\Raises.exe" + z},
       std::nullopt,
       false,
       {kOpenFirst, "query PATH", "close 1", "start C:\\Raises.exe", kMessage}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    FakeRegistry registry(log);
    FakeHost host(log);
    // Without a value the key is not made either, so the open itself fails and logs "close 0".
    if (c.first) registry.keys["SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"]["PATH"] = *c.first;
    if (c.second) registry.keys["SOFTWARE\\Microsoft\\Shared Tools Location"]["MSINFO"] = *c.second;
    if (c.programInFolder) host.files.insert("D:\\Sys\\MSINFO32.EXE");
    // Separate from host.files: the first location's program starts though no such file is listed,
    // because the launcher tests for a file only in the second location's folder.
    host.startable = {"C:\\Tools\\msinfo32.exe", "D:\\Sys\\MSINFO32.EXE"};
    host.raisesOnStart = "C:\\Raises.exe";
    // Nothing is returned, so the log is the only evidence; an exception that got out would fail
    // the test.
    StartSysInfo(registry, host);
    EXPECT_EQ(log, c.expected) << Joined(log);
    EXPECT_EQ(registry.OpenKeys(), 0u);
  }
}

TEST(StartSysInfo, FirstKeyWithoutItsValueFallsThrough) {
  // The first key exists but lacks its value: the second location is read.
  Log log;
  FakeRegistry registry(log);
  FakeHost host(log);
  // This key opens and takes handle 1, so the second location closes handle 2.
  registry.keys["SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"] = {};
  // Stored without a terminating zero, which must not change the folder that is read.
  registry.keys["SOFTWARE\\Microsoft\\Shared Tools Location"]["MSINFO"] = {kRegSz, "E:\\T"};
  // The program goes into both sets, as the existence test and the start each consult their own.
  host.files.insert("E:\\T\\MSINFO32.EXE");
  host.startable.insert("E:\\T\\MSINFO32.EXE");
  StartSysInfo(registry, host);
  EXPECT_EQ(log, (Log{kOpenFirst, "query PATH", "close 1", kOpenSecond, "query MSINFO", "close 2",
                      "exists E:\\T\\MSINFO32.EXE", "start E:\\T\\MSINFO32.EXE"}))
      << Joined(log);
}

}  // namespace
}  // namespace zelvar
