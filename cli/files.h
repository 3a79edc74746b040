#ifndef HOARD_CLI_FILES_H_
#define HOARD_CLI_FILES_H_

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "platform/descriptor_buffer.h"

namespace hoard::cli {

// The system's reason a file could not be read or written: "No such file or directory".
struct FileProblem {
  std::string reason;
};

// The whole of the file at path, or why it cannot be read.
std::variant<std::string, FileProblem> ReadWholeFile(const std::string& path);

// The whole of in, or why it cannot be read.
std::variant<std::string, FileProblem> ReadWholeStream(std::istream& in);

// The file that --output names, written as a whole or not at all. A regular file, or a path
// where there is none yet, is written through a temporary file in the same folder that
// replaces it only once every byte is written and synced, so that a failure (a full disk, a
// file size limit) leaves the old file as it was and no part of the new one; through a
// symbolic link its target is replaced. Anything else (a device such as /dev/null, a FIFO, a
// terminal) is written in place, never replaced.
class OutputFile {
 public:
  // Opens the file, or the temporary file beside it; problem() says why that failed.
  explicit OutputFile(std::string path);
  // Removes the temporary file unless Finish put it in place.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Why the file could not be opened; nullopt when it was.
  const std::optional<FileProblem>& problem() const { return problem_; }

  // Where to write the result. REQUIRES: !problem()
  std::ostream& stream() { return *stream_; }

  // Flushes the stream and puts the file in place; why that failed, or nullopt when the whole
  // result is in the file. REQUIRES: !problem()
  std::optional<FileProblem> Finish();

 private:
  void Open();
  // Creates the temporary file in the folder of target_ with mode.
  void CreateTemporary(unsigned mode);
  // Flushes the stream, syncs a temporary file and closes it; the reason when one failed.
  std::optional<FileProblem> Written();
  // Ends the stream and closes the descriptor; the reason when closing failed.
  std::optional<FileProblem> Close();
  // Closes the descriptor and removes the temporary file, if any.
  void Discard();

  std::string path_;
  std::string target_;     // the file to replace: path_, or what its symbolic link names
  std::string temporary_;  // empty when written in place
  int descriptor_ = -1;
  std::optional<FileProblem> problem_;
  std::unique_ptr<DescriptorBuffer> buffer_;
  std::unique_ptr<std::ostream> stream_;
};

}  // namespace hoard::cli

#endif  // HOARD_CLI_FILES_H_
