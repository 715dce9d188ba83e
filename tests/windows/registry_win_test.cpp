// GetKeyValue over the real Windows registry: each case writes its own value below
// HKEY_CURRENT_USER\Software\ZelvarTest\<case>, so the cases can run side by side.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sysinfo/registry_win.h"
#include "sysinfo/sysinfo.h"
#include "test_key.h"

namespace {

using zelvar::test::TestKey;

constexpr std::uint32_t kHkeyCurrentUser = 0x80000001;
const std::string kTestRoot = "Software\\ZelvarTest\\";

struct Case {
  const char* name;
  std::optional<DWORD> type;  // no value at all when empty
  std::string bytes;
  bool found;
  std::string keyVal;  // after the call; it holds "held before" on entry
};

std::string Text(const std::string& s) { return s + '\0'; }

const Case kCases[] = {
    // text, with and without the terminating zero stored
    {"TextWithZero", REG_SZ, Text("C:\\Program Files\\Tools\\msinfo32.exe"), true,
     "C:\\Program Files\\Tools\\msinfo32.exe"},
    {"TextWithoutZero", REG_SZ, "C:\\Tools", true, "C:\\Tools"},
    {"EmptyText", REG_SZ, Text(""), true, ""},
    // the buffer holds 1024 bytes: 1023 characters and the zero fit, one more does not
    {"TextFillingTheBuffer", REG_SZ, Text(std::string(1023, 'x')), true, std::string(1023, 'x')},
    {"TextOneByteTooLong", REG_SZ, Text(std::string(1024, 'x')), false, ""},
    // numbers, stored least significant byte first
    {"DwordWithZeroHighBytes", REG_DWORD, std::string("\x05\x0A\x00\x00", 4), true, "2565"},
    {"DwordAllBytes", REG_DWORD, "\x78\x56\x34\x12", true, "305419896"},
    // other types are read but leave KeyVal alone
    {"ExpandableText", REG_EXPAND_SZ, Text("%SystemRoot%\\system32\\msinfo32.exe"), true,
     "held before"},
    // missing
    {"MissingValue", std::nullopt, "", false, ""},
};

class GetKeyValueWin : public testing::TestWithParam<Case> {
 protected:
  zelvar::WinRegistry registry_;
};

TEST_P(GetKeyValueWin, ReadsTheValueAsText) {
  const Case& c = GetParam();
  TestKey key(HKEY_CURRENT_USER, kTestRoot + c.name);
  if (c.type) key.SetBytes("Value", *c.type, c.bytes);

  std::string keyVal = "held before";
  EXPECT_EQ(zelvar::GetKeyValue(registry_, kHkeyCurrentUser, key.Path(), "Value", keyVal), c.found);
  EXPECT_EQ(keyVal, c.keyVal);
}

INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueWin, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GetKeyValueWinKeys, MissingKeyEmptiesKeyVal) {
  const std::string path = kTestRoot + "MissingKey";
  RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str());
  zelvar::WinRegistry registry;
  std::string keyVal = "held before";
  EXPECT_FALSE(zelvar::GetKeyValue(registry, kHkeyCurrentUser, path, "Value", keyVal));
  EXPECT_EQ(keyVal, "");
}

TEST(GetKeyValueWinKeys, NoDataRaises) {
  // A binary value of no bytes is the one way to get a size of 0 from the registry.
  TestKey key(HKEY_CURRENT_USER, kTestRoot + "NoData");
  key.SetBytes("Value", REG_BINARY, "");
  zelvar::WinRegistry registry;
  std::string keyVal = "held before";
  EXPECT_THROW(zelvar::GetKeyValue(registry, kHkeyCurrentUser, key.Path(), "Value", keyVal),
               zelvar::KeyValueError);
}

// The launcher's keys live below HKEY_LOCAL_MACHINE; reading them needs only KEY_READ.
TEST(WinRegistry, OpensAMachineKeyForReading) {
  zelvar::WinRegistry registry;
  zelvar::Registry::Handle key = 0;
  ASSERT_EQ(
      registry.OpenKey(zelvar::kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                       zelvar::kKeyRead, key),
      zelvar::kErrorSuccess);
  EXPECT_NE(key, 0u);
  unsigned char data[1024];
  std::uint32_t type = 0, size = sizeof data;
  EXPECT_EQ(registry.QueryValue(key, "CurrentVersion", type, data, size), zelvar::kErrorSuccess);
  EXPECT_EQ(type, zelvar::kRegSz);
  EXPECT_GT(size, 1u);
  EXPECT_EQ(registry.CloseKey(key), zelvar::kErrorSuccess);
}

TEST(WinRegistry, ReportsTooLargeAndMissingValues) {
  TestKey key(HKEY_CURRENT_USER, kTestRoot + "Results");
  key.SetBytes("Large", REG_SZ, Text(std::string(1024, 'x')));
  zelvar::WinRegistry registry;
  zelvar::Registry::Handle h = 0;
  ASSERT_EQ(registry.OpenKey(kHkeyCurrentUser, key.Path(), zelvar::kKeyRead, h),
            zelvar::kErrorSuccess);
  unsigned char data[1024];
  std::uint32_t type = 0, size = sizeof data;
  EXPECT_EQ(registry.QueryValue(h, "Large", type, data, size), zelvar::kErrorMoreData);
  size = sizeof data;
  EXPECT_EQ(registry.QueryValue(h, "Missing", type, data, size), zelvar::kErrorFileNotFound);
  EXPECT_EQ(registry.CloseKey(h), zelvar::kErrorSuccess);
}

}  // namespace
