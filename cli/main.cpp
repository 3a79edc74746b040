#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "platform/descriptor_buffer.h"

namespace {

// A standard descriptor that the parent closed would be handed to the next file opened, and
// the result written into that file: hold it with /dev/null opened for reading, so writing the
// result fails and says so (and a closed standard input reads as empty).
void HoldClosedDescriptor(int descriptor) {
  if (fcntl(descriptor, F_GETFD) == -1) {
    const int held = open("/dev/null", O_RDONLY);
    if (held != -1 && held != descriptor) {
      dup2(held, descriptor);
      close(held);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  HoldClosedDescriptor(STDIN_FILENO);
  HoldClosedDescriptor(STDOUT_FILENO);
  HoldClosedDescriptor(STDERR_FILENO);
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    hoard::DescriptorBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    return hoard::cli::Run(arguments, out, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cerr << "hoard-cli: not enough memory\n";
    return hoard::cli::kFailed;
  }
}
