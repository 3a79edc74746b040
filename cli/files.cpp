#include "cli/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace hoard::cli {
namespace {

FileProblem Reason(int error) { return FileProblem{std::strerror(error)}; }

// A descriptor closed when it goes out of scope.
class ScopedDescriptor {
 public:
  explicit ScopedDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~ScopedDescriptor() {
    if (descriptor_ != -1) ::close(descriptor_);
  }
  ScopedDescriptor(const ScopedDescriptor&) = delete;
  ScopedDescriptor& operator=(const ScopedDescriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

constexpr std::size_t kReadBytes = std::size_t{1} << 16;

}  // namespace

std::variant<std::string, FileProblem> ReadWholeFile(const std::string& path) {
  const ScopedDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() == -1) return Reason(errno);
  std::string text;
  struct stat status {};
  if (::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode)) {
    text.reserve(static_cast<std::size_t>(status.st_size));
  }
  std::array<char, kReadBytes> block;
  while (true) {
    const ssize_t read = ::read(file.get(), block.data(), block.size());
    if (read == 0) return text;
    if (read > 0) {
      text.append(block.data(), static_cast<std::size_t>(read));
    } else if (errno != EINTR) {
      return Reason(errno);
    }
  }
}

std::variant<std::string, FileProblem> ReadWholeStream(std::istream& in) {
  std::string text;
  std::array<char, kReadBytes> block;
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    text.append(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return FileProblem{"the input failed"};
  return text;
}

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
  Open();
  if (problem_) return;
  try {
    buffer_ = std::make_unique<DescriptorBuffer>(descriptor_);
    stream_ = std::make_unique<std::ostream>(buffer_.get());
  } catch (...) {
    Discard();  // the destructor does not run for an object that was never made
    throw;
  }
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Open() {
  struct stat status {};
  const bool exists = ::stat(path_.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ == -1) problem_ = Reason(errno);
    return;
  }
  target_ = path_;
  struct stat link {};
  if (exists && ::lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    char* resolved = ::realpath(path_.c_str(), nullptr);
    if (resolved == nullptr) {
      problem_ = Reason(errno);
      return;
    }
    target_ = resolved;
    std::free(resolved);
  }
  // A file that is replaced keeps its permissions; a new one gets those the umask leaves.
  CreateTemporary(exists ? status.st_mode & 07777U : 0666U);
}

void OutputFile::CreateTemporary(unsigned mode) {
  const std::size_t slash = target_.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  // Hidden, named after the file (cut short, so that the name stays within the system's
  // limit) and the process.
  const std::string prefix = target_.substr(0, name) + "." + target_.substr(name, 64) + "." +
                             std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = prefix + std::to_string(attempt);
    descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ != -1 || errno != EEXIST) break;
  }
  if (descriptor_ == -1) {
    problem_ = Reason(errno);
    temporary_.clear();
    return;
  }
  if (mode != 0666U && ::fchmod(descriptor_, static_cast<mode_t>(mode)) != 0) {
    problem_ = Reason(errno);
    Discard();
  }
}

std::optional<FileProblem> OutputFile::Finish() {
  std::optional<FileProblem> problem = Written();
  if (!problem && !temporary_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    problem = Reason(errno);
  }
  if (problem) {
    Discard();
    return problem;
  }
  temporary_.clear();
  return std::nullopt;
}

std::optional<FileProblem> OutputFile::Written() {
  stream_->flush();
  if (!*stream_) {
    const int error = buffer_->error();
    return error != 0 ? Reason(error) : FileProblem{"the output failed"};
  }
  // The bytes reach the disk before the name does, so that a crash leaves the old file or the
  // whole new one.
  if (!temporary_.empty() && ::fsync(descriptor_) != 0) return Reason(errno);
  return Close();
}

std::optional<FileProblem> OutputFile::Close() {
  // Every byte handed to the buffer is written before the descriptor closes.
  stream_.reset();
  buffer_.reset();
  if (descriptor_ == -1) return std::nullopt;
  const int closed = ::close(descriptor_);
  descriptor_ = -1;
  if (closed != 0) return Reason(errno);
  return std::nullopt;
}

void OutputFile::Discard() {
  Close();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace hoard::cli
