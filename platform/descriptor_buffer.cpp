/*
 * Bytes are gathered in one of two blocks while the writer thread empties the other. Drain swaps
 * them, and handed_, guarded by mutex_, signals both ways: non-zero gives the other block to the
 * writer, zero gives it back. A full block, a large piece and a flush all come through Drain, the
 * latter two by way of Wait. Once error_ is set, later bytes are dropped instead of written.
 */
#include "platform/descriptor_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/spare_thread.h"

namespace hoard {
namespace {

// Writes all of data to descriptor; the errno of the write that failed, or 0.
int WriteAll(int descriptor, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor, data, size);
    if (written < 0) {
      // An interrupted call wrote nothing, so the same bytes are tried again.
      if (errno != EINTR) return errno;
      continue;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace

DescriptorBuffer::DescriptorBuffer(int descriptor) : descriptor_(descriptor) {
  for (std::vector<char>& block : blocks_) block.resize(kBlockBytes);
  setp(blocks_[0].data(), blocks_[0].data() + kBlockBytes);
  // Without a writer every block is written here.
  writer_ = SpareThread([this] { WriteBlocks(); });
}

DescriptorBuffer::~DescriptorBuffer() {
  Wait();
  if (!writer_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

int DescriptorBuffer::error() const {
  const std::lock_guard lock(mutex_);
  return error_;
}

void DescriptorBuffer::WriteBlocks() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || handed_ > 0; });
    // Tested after the wait instead of stopping_, so a block handed over before the stop is still
    // written.
    if (handed_ == 0) return;
    const char* const data = blocks_[1 - filling_].data();
    const std::size_t size = handed_;
    // The write runs unlocked so that filling goes on; handed_ stays non-zero meanwhile, which
    // keeps Drain from swapping the blocks under it.
    lock.unlock();
    const int error = WriteAll(descriptor_, data, size);
    lock.lock();
    if (error_ == 0) error_ = error;
    handed_ = 0;
    changed_.notify_all();
  }
}

bool DescriptorBuffer::Drain() {
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  if (!writer_.joinable()) {
    // This only moves the put pointer back: the bytes stay in place for the write, and size was
    // taken before.
    setp(pbase(), epptr());
    return WriteHere(pbase(), size);
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return handed_ == 0; });
  if (error_ == 0 && size > 0) {
    filling_ = 1 - filling_;
    handed_ = size;
    changed_.notify_all();
  }
  setp(blocks_[filling_].data(), blocks_[filling_].data() + kBlockBytes);
  return error_ == 0;
}

bool DescriptorBuffer::Wait() {
  if (!Drain()) return false;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return handed_ == 0; });
  return error_ == 0;
}

bool DescriptorBuffer::WriteHere(const char* data, std::size_t size) {
  const std::lock_guard lock(mutex_);
  // After a failure nothing more is written, so no later bytes follow a gap.
  if (error_ == 0) error_ = WriteAll(descriptor_, data, size);
  return error_ == 0;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize size) {
  const auto count = static_cast<std::size_t>(size);
  // A piece that would exactly fill the block also drains first; after that, anything below
  // kBlockBytes fits the empty block.
  if (count >= static_cast<std::size_t>(epptr() - pptr())) {
    // A whole block or more goes to the descriptor at once, without a copy, after every byte
    // before it.
    if (count >= kBlockBytes) return Wait() && WriteHere(data, count) ? size : 0;
    if (!Drain()) return 0;
  }
  std::memcpy(pptr(), data, count);
  pbump(static_cast<int>(count));
  return size;
}

int DescriptorBuffer::sync() { return Wait() ? 0 : -1; }

}  // namespace hoard
