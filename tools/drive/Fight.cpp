/*
 * Takes the game from the menus into a battle with chosen teams, and reports how the battle
 * stands. EnterFight goes back to the menus, checks and pads the teams, writes mode, level and
 * fighters into the shared GameManager and PlayState, and only then starts loading. It returns
 * when the battle is uncovered, so a caller that needs the round itself must go on waiting for
 * isFighting, as the pause samples do.
 */
#include "drive/Fight.h"

#include "battle/InGameGUI.h"
#include "battle/InGameManager.h"
#include "battle/debug/VexoOptions.h"
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/match/SceneIndex.h"
#include "core/save/DataManager.h"
#include "drive/Command.h"
#include "drive/Samples.h"
#include "fight/BaseCharacter.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/views/ViewManager.h"

namespace ink {
namespace {

constexpr size_t kTeamSize = 3;
constexpr float kLongestLoad = 10;

std::vector<int> ReadTeam(Args& args, std::string_view what) {
  const std::string word = args.Next(what);
  std::vector<int> ids;
  // Each id gets an Args of its own and so the same number parsing as a whole argument: "0,1,6"
  // becomes {0, 1, 6}.
  for (const std::string_view id : Split(word, ",")) ids.push_back(Args(id).Next<int>(what));
  return ids;
}

/// Fills the team up with empty slots.
void CheckTeam(std::vector<int>& ids, int rows) {
  if (ids.empty() || ids.size() > kTeamSize) throw std::invalid_argument("a team has one to three members");
  for (const int id : ids) {
    if (id < 0 || id >= rows) throw std::invalid_argument("there is no fighter " + std::to_string(id));
  }
  // Padding follows the range check, which kEmpty need not pass. {5} becomes {5, kEmpty, kEmpty},
  // and SetTeams relies on all three places being there.
  ids.resize(kTeamSize, TeamSlots::kEmpty);
}

void SetTeams(const std::vector<int>& heroes, const std::vector<int>& opponents) {
  GameManager& match = GameManager::I();
  if (match.gameMode == GameMode::TRANING || match.gameMode == GameMode::PVP) {
    // Keeps the previous choice, so it must come before match.player is overwritten below. In
    // these two modes the second and third hero are checked but not stored.
    match.playerCache = match.player;
  } else {
    match.player2 = heroes[1];
    match.player3 = heroes[2];
  }
  match.player = heroes[0];
  match.npc = opponents[0];
  match.npc2 = opponents[1];
  match.npc3 = opponents[2];
}

void ChooseFurthestLevel() {
  const DataManager& data = DataManager::I();
  const bool isHard = GameManager::I().dif != 0;
  // Both results must be valid indexes: a stored map equal to MAX_MAP selects MAX_MAP - 1, and a
  // negative one selects 0.
  PlayState::I().MapSelected() =
      std::clamp((isHard ? data.MapHardCurrent : data.MapCurrent).Get(), 0, GameConfig::MAX_MAP - 1);
  PlayState::I().LevelSelected() = std::clamp((isHard ? data.LevelHardCurrent : data.LevelCurrent).Get(), 0,
                                              GameConfig::LEVELS_PER_MAP - 1);
}

Reply FighterState(const BaseCharacter& fighter) {
  return {{"id", fighter.currentCharInfo().charId},
          {"hp", std::max(fighter.HP(), 0)},
          {"maxHp", fighter.MaxHP()},
          {"ki", fighter.KI()},
          {"x", fighter.Position().x},
          {"y", fighter.Position().y},
          {"state", ToString(fighter.stateID())}};
}

}  // namespace

void EnterFight(Driver& driver, GameMode mode, std::vector<int> heroes, std::vector<int> opponents) {
  ReachMenus(driver);
  CheckTeam(heroes, ConfigDataManager::I().configHeroData.Count());
  CheckTeam(opponents, ConfigDataManager::I().configFighterNPC.Count());
  GameManager& match = GameManager::I();
  // Stored before SetTeams, which reads the mode back to decide where the heroes go.
  match.gameMode = mode;
  if (mode != GameMode::PVP) ChooseFurthestLevel();
  match.SetEnemyAI();
  SetTeams(heroes, opponents);

  const auto clearScreen = [] { ViewManager::BackEmptyWithView(ViewIndex::EmptyView); };
  // Training loads behind the main menu's cover and clears the screen at once. The other modes
  // hand the clearing to loadBattle as a callback.
  if (mode == GameMode::TRANING) {
    match.rankPlayerTest = static_cast<int>(ConfigDataManager::Hero(heroes[0]).getRank());
    GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::Battle);
    clearScreen();
  } else {
    GlobalGUI::I().loadBattle->EnterBattle(clearScreen);
  }
  // WaitUntil asks this before it plays a frame, when there may be no battle yet, so Existing()
  // guards I().
  const auto isRevealed = [] {
    return InGameManager::Existing() && InGameManager::I().hideLoading && !GlobalGUI::I().IsCovered();
  };
  if (!driver.WaitUntil(isRevealed, kLongestLoad)) throw std::runtime_error("the battle never began");
}

Reply FightState() {
  const InGameManager* battle = InGameManager::Existing();
  // Both fighters are dereferenced below, so a battle that lacks either counts as no battle.
  if (!battle || !battle->Player() || !battle->NPC()) return nullptr;
  return {{"fighting", battle->isFighting},
          {"time", battle->fightTime},
          {"player", FighterState(*battle->Player())},
          {"enemy", FighterState(*battle->NPC())},
          {"ended", battle->isEndBattle}};
}

INK_DRIVE_COMMAND(fight) {
  const auto mode = args.Next<GameMode>("MODE");
  // Read in a statement of its own, because the order in which function arguments are evaluated is
  // unspecified and the heroes must leave the line before the opponents.
  const std::vector<int> heroes = ReadTeam(args, "HEROES");
  EnterFight(driver, mode, heroes, ReadTeam(args, "OPPONENTS"));
}

INK_DRIVE_COMMAND(debug) {
  const std::string action = args.Next("ACTION");
  driver.EnsureStarted();
  if (!VexoOptions::Run(action)) throw std::invalid_argument("there is no debug option " + action);
  driver.Step();
}

/// Paused once the round has begun, as a player can, rather than halfway through its opening banner.
void PauseOnceFighting(Driver& driver, GameMode mode) {
  EnterFight(driver, mode, {0, 1, 6}, {38, 0, 4});
  driver.WaitUntil([] { return InGameManager::Existing() && InGameManager::Existing()->isFighting; }, 10);
  InGameGUI::I().OnPause();
}

INK_DRIVE_SAMPLE(PauseView) { PauseOnceFighting(driver, GameMode::VERSUS); }
INK_DRIVE_SAMPLE(PopupPausePVP) { PauseOnceFighting(driver, GameMode::PVP); }

}  // namespace ink
