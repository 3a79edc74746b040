/*
 * Streams text through the buffer into real descriptors, once to a file that is read back and
 * compared, once to a device that refuses every write. Both tests flush before they look at the
 * stream state and error(), since a block may still be on its way to the descriptor until then.
 */
#include "platform/descriptor_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace hoard {
namespace {

TEST(DescriptorBuffer, WritesEveryByteInOrder) {
  // Small pieces over many blocks, single characters, and a piece larger than a block
  // between them, which goes to the descriptor without a copy after the bytes before it.
  const std::filesystem::path path =
      std::filesystem::path(testing::TempDir()) / "hoard_descriptor_buffer";
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_NE(descriptor, -1);
  std::string expected;
  {
    DescriptorBuffer buffer(descriptor);
    std::ostream out(&buffer);
    const auto write = [&](const std::string& piece) {
      out << piece;
      expected += piece;
    };
    // These lines come to 3,488,890 bytes, a little over three blocks of 1,048,576, so both blocks
    // are reused and the large piece finds one partly filled.
    for (int i = 0; i < 300000; ++i) write("line " + std::to_string(i) + '\n');
    write(std::string(3 << 20, 'x'));
    for (int i = 0; i < 1000; ++i) write(std::string(1, static_cast<char>('a' + i % 26)));
    out.flush();
    EXPECT_TRUE(out);
    EXPECT_EQ(buffer.error(), 0);
  }
  // Closed only after the inner scope, because the buffer's destructor may still write.
  close(descriptor);
  std::ifstream in(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(written == expected) << written.size() << " bytes of " << expected.size();
}

TEST(DescriptorBuffer, AFailedWriteFailsTheFlushAndIsKept) {
  const int descriptor = open("/dev/full", O_WRONLY);
  ASSERT_NE(descriptor, -1);
  DescriptorBuffer buffer(descriptor);
  std::ostream out(&buffer);
  // At 21 bytes a line the text passes two block boundaries, enough for the second handover to see
  // the first block's failure and end the loop early.
  for (int i = 0; i < 100000 && out; ++i) out << "a line of the result\n";
  out.flush();
  EXPECT_FALSE(out);
  EXPECT_EQ(buffer.error(), ENOSPC);
  close(descriptor);
}

}  // namespace
}  // namespace hoard
