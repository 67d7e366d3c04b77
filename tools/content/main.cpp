/*
 * Runs one maintenance step on the game's content, chosen by the first argument, and reports
 * through the exit code. A game is started on a temporary data folder before the step is looked
 * at, so checking and drafting both run with the engine up. Drafts go to standard output as nested
 * arrays and change no content file; faults, usage and exceptions go to standard error.
 */
#include <iostream>
#include <random>

#include "app/Game.h"
#include "core/config/ConfigDataManager.h"
#include "platform/base/ContentCheck.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/system/TempFolder.h"

namespace {

constexpr char kUsage[] =
    "usage: content STEP [ASSETS]\n"
    "  check           load all content through the game's own loaders, and list what is wrong\n"
    "  draft-openings  print the campaign's line-ups with the first six chapters' ordinary levels redrawn\n"
    "  draft-bosses    print the campaign's line-ups with every boss's escorts redrawn\n";

int Check() {
  const std::vector<std::string> faults = ink::ContentCheck::RunAll();
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  // An error in the log fails the check even when the list of faults is empty.
  if (!faults.empty() || ink::Log::ErrorCount() > 0) return EXIT_FAILURE;
  std::cout << "The content is sound.\n";
  return EXIT_SUCCESS;
}

/// Prints a chapter a line, ready to be pasted over "npcLevelGroups".
int Draft(void (ink::ConfigBattleMap::*redraw)()) {
  ink::ConfigTables tables;
  tables.LoadTables();
  // Seeded afresh from the system, so two runs can draw different line-ups.
  ink::Random::Seed(std::random_device()());
  (tables.configBattleMap.*redraw)();
  // Each separator is printed by the level that follows it: the first level of a chapter takes the
  // chapter's opening, later ones take a comma. Two chapters of one level each come out as "[ [[1,
  // 2, 3]], [[4, 5, 6]] ]", with a line break before each chapter and before the last bracket.
  const char* beforeChapter = "[\n  [";
  for (const ink::NPCLevelGroup& chapter : tables.configBattleMap.npcLevelGroups) {
    const char* beforeLevel = std::exchange(beforeChapter, "],\n  [");
    for (const ink::NPCLevelNode& level : chapter.npcLevelNodes) {
      fmt::print("{}[{}, {}, {}]", std::exchange(beforeLevel, ", "), level.npc, level.npc2, level.npc3);
    }
  }
  fmt::print("]\n]\n");
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
  // Any other number of arguments leaves the step empty, which matches no branch below and ends at
  // the usage text.
  const std::string_view step = argc == 2 || argc == 3 ? argv[1] : "";
  ink::Log::SetThreshold(ink::Log::Level::Warning);
  // Declared before the game, so that it is destroyed after it and the folder outlasts everything
  // that uses it.
  const ink::TempFolder data;
  const ink::Game game({.engine = {.dataFolder = data.Path(), .assetFolder = argc > 2 ? argv[2] : ""}});
  if (step == "check") return Check();
  if (step == "draft-openings") return Draft(&ink::ConfigBattleMap::DraftOpeningChapters);
  if (step == "draft-bosses") return Draft(&ink::ConfigBattleMap::DraftBossEscorts);
  std::cerr << kUsage;
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
