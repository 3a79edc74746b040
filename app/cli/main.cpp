/*
 * Hands the arguments after the program name to Run and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return hoard::cli::Run(arguments, std::cout, std::cerr);
}
