#ifndef HOARD_PLATFORM_DESCRIPTOR_BUFFER_H_
#define HOARD_PLATFORM_DESCRIPTOR_BUFFER_H_

#include <array>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <streambuf>
#include <thread>
#include <vector>

namespace hoard {

// A stream buffer over a file descriptor that writes in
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

}  // namespace hoard

#endif  // HOARD_PLATFORM_DESCRIPTOR_BUFFER_H_
