#ifndef HOARD_APP_CLI_CLI_H_
#define HOARD_APP_CLI_CLI_H_

#include <array>
#include <condition_variable>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <streambuf>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/form_state.h"
#include "app/output/writers.h"
#include "app/report.h"

namespace hoard::cli {

// Exit statuses of hoard-cli.
inline constexpr int kSucceeded = 0;
inline constexpr int kFailed = 1;      // the result could not be written, or memory ran out
inline constexpr int kUsageError = 2;  // the arguments are wrong; nothing was rolled

// What a command line asks for.
struct Request {
  FormState form;                     // quantities, title and switches to roll with
  std::optional<std::uint64_t> seed;  // reproducible run when set
  output::Format format = output::Format::kText;
  PrintLimits print_limits = kStartPrintLimits;  // for the report
};

// A text to write instead of a press: the usage (--help) or the version (--version).
struct Information {
  std::string text;
};

// A command line that cannot be run: one line naming the argument and the problem.
struct UsageError {
  std::string message;
};

using ParseResult = std::variant<Request, Information, UsageError>;

// Reads the arguments after the program name: options, then TYPE=COUNT per treasure type.
ParseResult ParseArguments(const std::vector<std::string>& arguments);

// The standard output of the program: a stream buffer over a file descriptor that writes in
// blocks and keeps the error of the first write that failed, so the failure can be named.
// A block is written on a thread of its own while the next one is filled, so the system's
// copying of a large result overlaps its making; a write that fails is seen by the next
// block handed over and by sync (the stream's flush), which waits for every write.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int descriptor);
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;
  ~DescriptorBuffer() override;

  // The errno of the first write that failed; 0 while none has.
  int error() const;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

  // The writer thread: writes each block handed to it until the buffer is destroyed.
  void WriteBlocks();
  // Hands the gathered bytes to the writer once it has written the block before, and goes on
  // in the other block; false when a write has failed.
  bool Drain();
  // Drains and waits until every byte handed over is written; false when a write failed.
  bool Wait();
  // Writes on the calling thread, once the writer is idle; false when the write failed.
  bool WriteHere(const char* data, std::size_t size);

  int descriptor_;
  std::array<std::vector<char>, 2> blocks_;
  std::size_t filling_ = 0;  // the block that pbase() points into

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t handed_ = 0;  // bytes of the other block still to write; 0 while idle
  bool stopping_ = false;
  int error_ = 0;
  std::thread writer_;  // not joinable where no thread could be started: blocks are written here
};

// Runs a whole command line and returns its exit status. A usage error writes nothing to out;
// a failure writes one line to err naming its cause (for a DescriptorBuffer, the system's
// error) and returns kFailed, also when the result was written only in part.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace hoard::cli

#endif  // HOARD_APP_CLI_CLI_H_
