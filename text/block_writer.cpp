/*
 * Empties the block before a larger piece goes out, so the stream receives pieces in the order of
 * the calls.
 */
#include "text/block_writer.h"

namespace hoard {

BlockWriter::BlockWriter(std::ostream& out) : out_(out), buffer_(new char[kBlockSize]) {}

BlockWriter::~BlockWriter() { Flush(); }

void BlockWriter::AppendLarge(std::string_view text) {
  Flush();
  // The block is empty now, so this Append cannot come back here.
  if (text.size() < kBlockSize) {
    Append(text);
  } else if (out_) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
}

void BlockWriter::Flush() {
  if (used_ > 0 && out_) out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
  used_ = 0;
}

}  // namespace hoard
