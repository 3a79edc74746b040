#ifndef HOARD_TEXT_BLOCK_WRITER_H_
#define HOARD_TEXT_BLOCK_WRITER_H_

#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace hoard {

// Gathers the many small pieces of a written press (a list line, its prefix, a line break)
// into blocks and hands each block to the stream in one call, so that a press of millions of
// lines costs a few thousand stream calls. Pieces larger than a block go to the stream at once,
// without a copy. Once the stream has failed nothing more is handed to it; the caller checks
// the stream's state after Flush.
class BlockWriter {
 public:
  explicit BlockWriter(std::ostream& out);
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;
  // Hands what is left to the stream; a writer calls Flush itself before it returns.
  ~BlockWriter();

  void Append(std::string_view text) {
    if (text.size() > kBlockSize - used_) return AppendLarge(text);
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }

  void Append(char c) {
    if (used_ == kBlockSize) Flush();
    buffer_[used_++] = c;
  }

  // Hands every gathered byte to the stream (without flushing the stream itself).
  void Flush();

  static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

  // For a writer that writes its bytes in place, in pieces of at most size bytes: the free
  // bytes of the block, at least size of them (the gathered bytes go to the stream first when
  // fewer are left). The writer then says with Filled where its bytes end in them.
  // REQUIRES: size <= kBlockSize
  struct Room {
    char* begin;
    char* end;
  };
  Room RoomFor(std::size_t size) {
    if (size > kBlockSize - used_) Flush();
    return {buffer_.get() + used_, buffer_.get() + kBlockSize};
  }

  // Counts the bytes written in place up to end, which lies in the room RoomFor gave last.
  void Filled(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

 private:
  // A piece that does not fit into what is left of the block.
  void AppendLarge(std::string_view text);

  std::ostream& out_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

}  // namespace hoard

#endif  // HOARD_TEXT_BLOCK_WRITER_H_
