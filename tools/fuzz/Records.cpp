// The stored records: one text stands under the key of every record, and the saved data loads from it, as
// at the start of the game. Whatever the text, loading must neither fail nor leave values that the tables
// cannot serve.
#include <cstdint>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/system/Prefs.h"

namespace {

std::optional<ink::Engine> engine;

constexpr const char* kRecordKeys[] = {
    "SAVE_GAME_DATA",         "tournament.data",    "corvath.talen.data", "com.wembric.achivement",
    "com.shop.fragment.data", "com.piggybank.data", "cache.win.level"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ink::Log::SetListener([](ink::Log::Level, std::string_view) { return false; });
  engine.emplace(ink::EngineOptions{.seed = 1, .now = "2026-01-05T10:00:00"});
  ink::ConfigDataManager::I().GetNode().KeepAcrossScenes();
  ink::DataManager::I().GetNode().KeepAcrossScenes();
  ink::ConfigDataManager::I().Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* key : kRecordKeys) ink::Prefs::SetString(key, text);
  for (int map = 0; map < ink::GameConfig::MAX_MAP; ++map) {
    ink::Prefs::SetString(fmt::format("com.rewardstar.data_{}", map), text);
  }
  ink::DataManager& saved = ink::DataManager::I();
  saved.Init();
  saved.GetCacheLevelWin();
  const int heroes = ink::ConfigDataManager::I().configHeroData.Count();
  if (saved.saveData.lastHeroChoose < 0 || saved.saveData.lastHeroChoose >= heroes) {
    throw std::logic_error("the last hero chosen is no hero");
  }
  return 0;
}
