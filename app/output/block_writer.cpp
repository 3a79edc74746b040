/*
 * Keeps bytes in order across the buffer and direct writes.
 */
#include "app/output/block_writer.h"

namespace hoard::output {

BlockWriter::BlockWriter(std::ostream& out) : out_(out) { buffer_.reserve(kBlockSize); }

BlockWriter::~BlockWriter() { Flush(); }

void BlockWriter::Append(std::string_view text) {
  // The buffer never exceeds kBlockSize, so this subtraction cannot wrap.
  if (text.size() <= kBlockSize - buffer_.size()) {
    buffer_.append(text);
    return;
  }
  Flush();
  if (text.size() >= kBlockSize) {
    if (out_) out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  } else {
    buffer_.append(text);
  }
}

void BlockWriter::Flush() {
  if (!buffer_.empty() && out_) {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  }
  // Cleared even after a stream failure, so the buffer stays bounded.
  buffer_.clear();
}

}  // namespace hoard::output
