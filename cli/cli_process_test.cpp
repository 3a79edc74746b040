// Faults that live in the process and its descriptors, checked through the real hoard-cli.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/roll_case.h"

namespace {

struct ProcessCase {
  const char* name;
  // A bash script; "$CLI" is hoard-cli, its stderr goes to "$ERR" and the script's exit status
  // is hoard-cli's.
  const char* script;
  int status;
  const char* err;  // the whole of stderr
  bool limits_address_space = false;
  bool writes_nothing = false;  // "$OUT" stays empty
};

void PrintTo(const ProcessCase& c, std::ostream* os) { *os << c.name; }

class ProcessTest : public ::testing::TestWithParam<ProcessCase> {};

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr char kLargest[] =
    "A=32767 B=32767 C=32767 D=32767 E=32767 F=32767 G=32767 H=32767 I=32767 J=32767 K=32767 "
    "L=32767 M=32767 N=32767 O=32767 P=32767 Q=32767 R=32767 S=32767 T=32767 U=32767 V=32767";

struct Outcome {
  int status = -1;  // the exit status, or -1 where the script ended by a signal
  std::string out;  // "$OUT"
  std::string err;  // "$ERR"
};

// Runs a bash script with "$CLI", "$OUT", "$ERR" and "$LARGEST" set, in a directory of its own
// that is removed afterwards; named by the process too, so that runs side by side never share it.
Outcome RunScript(const std::string& name, const std::string& script) {
  const std::filesystem::path directory = std::filesystem::path(testing::TempDir()) /
                                          ("hoard_cli_" + name + "_" + std::to_string(getpid()));
  std::filesystem::create_directories(directory);
  const std::filesystem::path file = directory / "run.sh";
  std::ofstream(file) << "CLI=" << HOARD_CLI << "\nERR=" << (directory / "err").string()
                      << "\nOUT=" << (directory / "out").string() << "\nLARGEST='" << kLargest
                      << "'\n"
                      << script << "\n";
  const int result = std::system(("bash " + file.string()).c_str());
  Outcome outcome{WIFEXITED(result) ? WEXITSTATUS(result) : -1, Contents(directory / "out"),
                  Contents(directory / "err")};
  std::filesystem::remove_all(directory);
  return outcome;
}

TEST_P(ProcessTest, ExitsWithOneLineNamingTheCause) {
#ifdef __SANITIZE_ADDRESS__
  if (GetParam().limits_address_space) {
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
  }
#endif
  const Outcome outcome = RunScript(GetParam().name, GetParam().script);
  EXPECT_EQ(outcome.status, GetParam().status);
  EXPECT_EQ(outcome.err, GetParam().err);
  if (GetParam().writes_nothing) {
    EXPECT_EQ(outcome.out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ProcessTest,
    ::testing::Values(
        ProcessCase{"FullDisk", "\"$CLI\" --seed 1 H=1 >/dev/full 2>\"$ERR\"", 1,
                    "hoard-cli: cannot write the result: No space left on device\n"},
        ProcessCase{"FullDiskHelp", "\"$CLI\" --help >/dev/full 2>\"$ERR\"", 1,
                    "hoard-cli: cannot write the result: No space left on device\n"},
        ProcessCase{"ClosedOutput", "\"$CLI\" --seed 1 --json H=1 >&- 2>\"$ERR\"", 1,
                    "hoard-cli: cannot write the result: Bad file descriptor\n"},
        ProcessCase{"ReadOnlyOutput", "\"$CLI\" --seed 1 --report H=1 1</dev/null 2>\"$ERR\"", 1,
                    "hoard-cli: cannot write the result: Bad file descriptor\n"},
        ProcessCase{"BrokenPipeWithSigpipeIgnored",
                    "trap '' PIPE\n\"$CLI\" --seed 1 V=30000 2>\"$ERR\" | head -c 1 >/dev/null\n"
                    "exit ${PIPESTATUS[0]}",
                    1, "hoard-cli: cannot write the result: Broken pipe\n"},
        ProcessCase{"FileSizeLimitWithSigxfszIgnored",
                    "trap '' XFSZ\nulimit -f 1\n\"$CLI\" --seed 1 --markdown V=3000 >\"$OUT\" "
                    "2>\"$ERR\"",
                    1, "hoard-cli: cannot write the result: File too large\n"},
        ProcessCase{"Success", "\"$CLI\" --seed 1 H=1 >\"$OUT\" 2>\"$ERR\"", 0, ""},
        ProcessCase{"UsageErrorOnAClosedOutput", "\"$CLI\" W=1 >&- 2>\"$ERR\"", 2,
                    "hoard-cli: 'W=1': unknown treasure type 'W'; types are A to V\n"},
        ProcessCase{"UsageErrorWritesNoResult", "\"$CLI\" --title --json H=1 >\"$OUT\" 2>\"$ERR\"",
                    2,
                    "hoard-cli: option --title needs a value, and '--json' is an option; to give "
                    "it as the value, write '--title=--json'\n",
                    false, true},
        // The largest press holds 100 MB of text however it is built; a small press runs in
        // less than the limit.
        ProcessCase{"SmallPressWithinTheLimit",
                    "ulimit -v 60000\n\"$CLI\" --seed 1 --json H=1 >/dev/null 2>\"$ERR\"", 0, "",
                    true},
        ProcessCase{"OutOfMemory",
                    "ulimit -v 60000\n\"$CLI\" --seed 1 --json $LARGEST >\"$OUT\" 2>\"$ERR\"", 1,
                    "hoard-cli: not enough memory for this press\n", true, true}),
    hoard::testing::CaseName());

// Memory can run out at any point of a press: while it is rolled, while its lists are written
// on their threads, while the result is written on the writer's. Wherever it falls, the press
// ends with the one line, not with an abort.
TEST(OutOfMemory, AnywhereInThePressEndsWithOneLine) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer's allocator cannot be replaced";
#endif
  for (const char* format : {"--json", "--report", "--markdown"}) {
    for (const long first_failing : {300L, 500L, 1000L, 3000L, 10000L, 30000L, 100000L, 300000L}) {
      SCOPED_TRACE(std::string(format) + ", allocations failing from the " +
                   std::to_string(first_failing) + "th on");
      const Outcome outcome =
          RunScript("FailingAllocations",
                    std::string("HOARD_FAIL_ALLOCATIONS_FROM=") + std::to_string(first_failing) +
                        " LD_PRELOAD=" + HOARD_FAIL_ALLOCATIONS + " \"$CLI\" --seed 1 " + format +
                        " $LARGEST >\"$OUT\" 2>\"$ERR\"");
      EXPECT_EQ(outcome.status, 1);
      EXPECT_EQ(outcome.err, "hoard-cli: not enough memory for this press\n");
    }
  }
}

}  // namespace
