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
                    "hoard-cli: not enough memory for this press\n", true, true},
        // A press file read from a pipe, and a closed standard input, which reads as empty.
        ProcessCase{"FromAPipe",
                    "\"$CLI\" --seed 4 --press H=1 | \"$CLI\" --from - --json >\"$OUT\" 2>\"$ERR\" "
                    "&& \"$CLI\" --seed 4 --json H=1 | cmp -s - \"$OUT\"",
                    0, ""},
        ProcessCase{"FromAClosedInput", "\"$CLI\" --from - <&- >\"$OUT\" 2>\"$ERR\"", 1,
                    "hoard-cli: standard input: the press file is empty\n", false, true},
        // The command that ends a press of a drawn seed rolls the same press in the shell.
        ProcessCase{
            "TheClosingCommandRollsThePressAgain",
            "\"$CLI\" \"--title=-Dragon's \\$(lair) \\\\\" H=2 >\"$OUT\" 2>\"$ERR\" || exit\n"
            "line=$(tail -n 1 \"$OUT\")\n"
            "hoard-cli() { \"$CLI\" \"$@\"; }\n"
            "eval \"${line#Seed *: }\" >\"$OUT.again\" || exit 8\n"
            "head -n -2 \"$OUT\" | cmp - \"$OUT.again\"",
            0, ""},
        // A FIFO is written in place, not replaced by a file.
        ProcessCase{"OutputToAFifo",
                    "mkfifo \"$OUT.fifo\" && { cat \"$OUT.fifo\" >\"$OUT\" & }\n"
                    "\"$CLI\" --seed 1 --report H=1 --output \"$OUT.fifo\" 2>\"$ERR\"\n"
                    "status=$?\nwait\n[ -p \"$OUT.fifo\" ] || exit 8\n"
                    "\"$CLI\" --seed 1 --report H=1 | cmp -s - \"$OUT\" || exit 9\nexit $status",
                    0, ""},
        // A write that fails leaves the old file and no part of the new one.
        ProcessCase{
            "OutputOverTheFileSizeLimit",
            "cd \"${OUT%/*}\" && echo old >lair.md && trap '' XFSZ && ulimit -f 1\n"
            "\"$CLI\" --seed 1 --markdown V=3000 --output lair.md 2>\"$ERR\"\n"
            "status=$?\n[ \"$(cat lair.md)\" = old ] || exit 8\n"
            "[ \"$(ls -A | tr '\\n' ' ')\" = 'err lair.md run.sh ' ] || exit 9\nexit $status",
            1, "hoard-cli: cannot write the result to 'lair.md': File too large\n"}),
    hoard::testing::CaseName());

// A disk that fills up while the result is written: a tmpfs of 64 KiB, where mounting is
// allowed (root, as in CI).
TEST(Output, AFullDiskLeavesTheOldFileAndNoPartOfTheNewOne) {
  const Outcome outcome = RunScript("FullDisk", R"script(cd "${OUT%/*}" && mkdir full
mount -t tmpfs -o size=64k tmpfs full 2>/dev/null || exit 77
trap 'umount full' EXIT
"$CLI" --seed 1 --markdown H=1 --output full/lair.md || exit 8
cp full/lair.md old.md
"$CLI" --seed 1 --markdown H=300 --output full/lair.md 2>"$ERR"
status=$?
cmp -s old.md full/lair.md || exit 9
[ "$(ls -A full)" = lair.md ] || exit 10
exit $status)script");
  if (outcome.status == 77)
    GTEST_SKIP() << "a tmpfs cannot be mounted here (it needs the right to mount)";
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err,
            "hoard-cli: cannot write the result to 'full/lair.md': No space left on device\n");
}

// The malloc and realloc calls of hoard-cli with arguments, counted by the failing allocator.
long AllocationsOf(const std::string& arguments) {
  const Outcome outcome =
      RunScript("CountedAllocations", std::string("HOARD_FAIL_ALLOCATIONS_FROM=count LD_PRELOAD=") +
                                          HOARD_FAIL_ALLOCATIONS + " \"$CLI\" " + arguments +
                                          " >/dev/null 2>\"$OUT\"");
  EXPECT_EQ(outcome.status, 0);
  return std::atol(outcome.out.c_str());
}

// Where failing allocations start: early ones, and points spread over the whole press, placed by
// its count so that a press making fewer allocations is still failed in its middle and near its
// end. (The last few hundred calls come after the result is written, or are of threads the
// press does without, so that a failure there leaves a whole result and a success.)
std::vector<long> FailingPoints(long allocations) {
  std::vector<long> points{300, 1000, 3000, 10000};
  for (const long tenths : {2L, 4L, 6L, 8L, 9L}) points.push_back(allocations * tenths / 10);
  return points;
}

// Memory can run out at any point of a press: while it is rolled, while its lists are written
// on their threads, while the result is written on the writer's. Wherever it falls, the press
// ends with the one line, not with an abort.
TEST(OutOfMemory, AnywhereInThePressEndsWithOneLine) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer's allocator cannot be replaced";
#endif
  for (const char* format : {"--json", "--report", "--markdown", "--items"}) {
    const std::string arguments = std::string("--seed 1 ") + format + " $LARGEST";
    const long allocations = AllocationsOf(arguments);
    ASSERT_GT(allocations, 10000) << format;
    for (const long first_failing : FailingPoints(allocations)) {
      SCOPED_TRACE(std::string(format) + ", allocations failing from the " +
                   std::to_string(first_failing) + "th on of " + std::to_string(allocations));
      const Outcome outcome =
          RunScript("FailingAllocations", std::string("HOARD_FAIL_ALLOCATIONS_FROM=") +
                                              std::to_string(first_failing) +
                                              " LD_PRELOAD=" + HOARD_FAIL_ALLOCATIONS +
                                              " \"$CLI\" " + arguments + " >\"$OUT\" 2>\"$ERR\"");
      EXPECT_EQ(outcome.status, 1);
      EXPECT_EQ(outcome.err, "hoard-cli: not enough memory for this press\n");
    }
  }
}

// Nor does a press that runs out of memory leave a part of its file of --output.
TEST(OutOfMemory, LeavesTheOldFileOfOutput) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer's allocator cannot be replaced";
#endif
  const long allocations = AllocationsOf("--seed 1 --json $LARGEST");
  for (const long first_failing : {300L, 3000L, allocations / 2, allocations * 9 / 10}) {
    SCOPED_TRACE("allocations failing from the " + std::to_string(first_failing) + "th on");
    const Outcome outcome = RunScript(
        "FailingAllocationsToAFile",
        "cd \"${OUT%/*}\" && echo old >lair.json\nHOARD_FAIL_ALLOCATIONS_FROM=" +
            std::to_string(first_failing) + " LD_PRELOAD=" + HOARD_FAIL_ALLOCATIONS +
            " \"$CLI\" --seed 1 --json $LARGEST --output lair.json 2>\"$ERR\"\nstatus=$?\n"
            "[ \"$(cat lair.json)\" = old ] || exit 8\n"
            "[ \"$(ls -A | tr '\\n' ' ')\" = 'err lair.json run.sh ' ] || exit 9\nexit $status");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "hoard-cli: not enough memory for this press\n");
  }
}

}  // namespace
