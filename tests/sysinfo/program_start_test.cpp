// The launcher's file test and program start on POSIX systems, over files made in a
// temporary folder.

#include "sysinfo/program_start.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace zelvar {
namespace {

namespace fs = std::filesystem;

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("zelvar-start-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "folder");
  }
  void TearDown() override { fs::remove_all(root_); }

  // A script that writes "started" to `marker`, with or without the right to run it.
  std::string Script(const std::string& name, const fs::path& marker, bool executable = true,
                     const std::string& interpreter = "/bin/sh") const {
    const fs::path path = root_ / name;
    std::ofstream(path) << "#!" << interpreter << "\necho started > '" << marker.string() << "'\n";
    fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read);
    return path.string();
  }

  fs::path root_;
};

TEST_F(ProgramStart, TellsOrdinaryFilesAndProgramFiles) {
  const std::string program = Script("program", root_ / "m");
  const std::string plain = Script("plain", root_ / "m", false);
  const std::string hidden = Script(".hidden", root_ / "m");
  fs::create_symlink(program, root_ / "link");
  fs::create_symlink(root_ / "gone", root_ / "dangling");
  const std::string folder = (root_ / "folder").string();
  const std::string relative = fs::relative(program, fs::current_path()).string();
  const std::string z(1, '\0');
  struct Case {
    std::string path;
    bool ordinary;  // OrdinaryFileExists
    bool program;   // IsProgramFile
  };
  const Case cases[] = {
      {program, true, true},
      {plain, true, false},   // not executable
      {hidden, false, true},  // a hidden file is still a program file
      {(root_ / "link").string(), true, true},
      {(root_ / "dangling").string(), false, false},
      {folder, false, false},
      {folder + "/", false, false},
      {(root_ / "missing").string(), false, false},
      {relative, true, false},  // named from the working folder
      {"sh", false, false},     // a bare name is not looked for on PATH
      {"", false, false},
      {program + z + "x", false, false},  // the zero would cut the path short
      {"/dev/null", false, false},        // a device
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(OrdinaryFileExists(c.path), c.ordinary);
    EXPECT_EQ(IsProgramFile(c.path), c.program);
  }
}

TEST_F(ProgramStart, StartsAProgramFileDetachedAndNothingElse) {
  const fs::path marker = root_ / "started";
  const std::string program = Script("sys info & $(x)", marker);
  ASSERT_TRUE(StartProgramFile(program));
  for (int i = 0; i < 500 && !fs::exists(marker); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(marker));
  // Nobody's child here: nothing is left to wait for, and no zombie stays.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);

  // Refused before anything runs, or an exec that fails: false, and nothing ran.
  const fs::path never = root_ / "never";
  const std::string refused[] = {
      Script("plain", never, false),
      fs::relative(Script("relative", never), fs::current_path()).string(),
      (root_ / "folder").string(),
      Script("no interpreter", never, true, "/nonexistent/sh"),
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(StartProgramFile(path));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fs::exists(never));
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

// The start does not wait for the program: it still runs when the start returns, nobody's
// child here, and in a session other than this program's, so a hang-up spares it.
TEST_F(ProgramStart, LeavesTheProgramRunningOnItsOwn) {
  const fs::path marker = root_ / "pid";
  const fs::path path = root_ / "waits";
  // The pid written whole before it is read; then the program waits, as a window would.
  std::ofstream(path) << "#!/bin/sh\necho $$ > '" << marker.string() << ".new'\nmv '"
                      << marker.string() << ".new' '" << marker.string() << "'\nexec sleep 30\n";
  fs::permissions(path, fs::perms::owner_all);
  ASSERT_TRUE(StartProgramFile(path.string()));
  for (int i = 0; i < 500 && !fs::exists(marker); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  pid_t program = 0;
  ASSERT_TRUE(std::ifstream(marker) >> program);
  ASSERT_GT(program, 0);
  EXPECT_EQ(::kill(program, 0), 0);
  EXPECT_EQ(::waitpid(program, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  EXPECT_NE(::getsid(program), ::getsid(0));
  ::kill(program, SIGTERM);
}

}  // namespace
}  // namespace zelvar
