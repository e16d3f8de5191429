// main: hands the process arguments to the driver.
#include <string>
#include <vector>

#include "cmd/kelvane/driver.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; i++) args.emplace_back(argv[i]);
  return kelvane::Run(args);
}
