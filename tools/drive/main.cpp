/*
 * Reads commands from standard input, one a line, runs each through the driver and prints the
 * reply on a single line, until the input ends or the driver stops.
 */
#include <iostream>

#include "app/Options.h"
#include "drive/Command.h"
#include "platform/system/System.h"

namespace ink {
namespace {

int Serve(const GameOptions& options) {
  if (options.engine.dataFolder.empty()) throw std::invalid_argument("--data DIR is required");
  System::CatchQuitSignals();
  Driver driver(options);
  driver.Prepare();
  for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
    if (Args(line).Empty()) continue;
    // Invalid UTF-8 in a reply is replaced instead of throwing, and `endl` flushes, so a program
    // waiting on the pipe gets each reply at once.
    std::cout << driver.Run(line).dump(-1, ' ', false, Reply::error_handler_t::replace) << std::endl;
    if (driver.IsRunning() && HasContentFailed()) return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) { return ink::RunWithOptions(argc, argv, {}, ink::Serve); }
