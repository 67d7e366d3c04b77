#include <iostream>

#include "app/Game.h"
#include "platform/base/ContentCheck.h"
#include "platform/base/Log.h"
#include "platform/system/TempFolder.h"

// `content check [ASSETS]` loads all content through the game's own loaders, and lists what is wrong with it.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || std::string_view(argv[1]) != "check") {
    std::cerr << "usage: content check [ASSETS]\n";
    return EXIT_FAILURE;
  }
  ink::Log::SetThreshold(ink::Log::Level::Warning);
  const ink::TempFolder data;
  const ink::Game game({.engine = {.dataFolder = data.Path(), .assetFolder = argc > 2 ? argv[2] : ""}});
  const std::vector<std::string> faults = ink::ContentCheck::RunAll();
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  if (!faults.empty() || ink::Log::ErrorCount() > 0) return EXIT_FAILURE;
  std::cout << "The content is sound.\n";
  return EXIT_SUCCESS;
}
