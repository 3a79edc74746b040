#ifndef HOARD_APP_OUTPUT_BLOCK_WRITER_H_
#define HOARD_APP_OUTPUT_BLOCK_WRITER_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace hoard::output {

// Gathers the many small pieces of a written press (a list line, its prefix, a line break)
// into blocks and hands each block to the stream in one call, so that a press of millions of
// lines costs a few hundred stream calls. Pieces larger than a block go to the stream at once,
// without a copy. Once the stream has failed nothing more is handed to it; the caller checks
// the stream's state after Flush.
class BlockWriter {
 public:
  explicit BlockWriter(std::ostream& out);
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;
  // Hands what is left to the stream; a writer calls Flush itself before it returns.
  ~BlockWriter();

  void Append(std::string_view text);
  void Append(char c) {
    if (buffer_.size() == kBlockSize) Flush();
    buffer_.push_back(c);
  }

  // Hands every gathered byte to the stream (without flushing the stream itself).
  void Flush();

 private:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

  std::ostream& out_;
  std::string buffer_;
};

}  // namespace hoard::output

#endif  // HOARD_APP_OUTPUT_BLOCK_WRITER_H_
