#include "drive/CampaignRun.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/match/PlayState.h"
#include "core/save/DataManager.h"
#include "core/save/TournamentData.h"
#include "drive/Controls.h"
#include "drive/Samples.h"
#include "economy/extras/StarTrack.h"
#include "fight/BaseCharacter.h"
#include "platform/base/Time.h"
#include "progression/heroes/HeroPayments.h"
#include "progression/quests/QuestRules.h"
#include "shell/fight/WinRules.h"
#include "shell/menu/CampaignProgress.h"
#include "shell/menu/MenuRules.h"

namespace ink {
namespace {

constexpr int kEasy = 0;
constexpr size_t kTeamSize = 3;
constexpr float kLongestLoad = 30;
/// A fight still going after this long is a draw, which is no win.
constexpr float kLongestFight = 300;
constexpr float kLongestClaim = 30;
constexpr float kGlance = 0.25f;
constexpr int kMostReplaysAfterLoss = 40;
constexpr const char* kLocation = "Campaign";
constexpr const char* kConvertLocation = "PopupConvert";
constexpr std::array kEventBosses{86, 87, 88};

/// What a player taps after a fight to take what is free and move on, in the order of preference. Videos,
/// purchases and offers are never among them, but for the one that is the only way on: the first hero who
/// offers to join has no way out but his video, which is then watched to the end.
constexpr std::array kFreeWays{"CloseAd",     "cardItem/btnFree", "OnSpinFree", "OnTapShade",
                               "ButtonClose", "OnClose",          "OnNo",       "OnOK",
                               "OnBack",      "OnClickUnlock"};
constexpr float kVideoSeconds = 3.2f;

bool IsOffered(const std::vector<ReachableControl>& controls, std::string_view name) {
  return std::ranges::any_of(controls, [&](const ReachableControl& each) { return each.IsNamed(name); });
}

std::vector<const HeroDataRecord*> UnlockedHeroes() {
  std::vector<const HeroDataRecord*> heroes;
  const ConfigHeroData& table = ConfigDataManager::I().configHeroData;
  for (int id = 0; id < table.Count(); ++id) {
    if (table[id].getUnlocked()) heroes.push_back(&table[id]);
  }
  return heroes;
}

int Power(const HeroDataRecord& hero) {
  return GameManager::I().CalculateTotalPower(hero.getRank_Upped(), hero.id, hero.getLevel());
}

std::vector<const HeroDataRecord*> Team() {
  std::vector<const HeroDataRecord*> team;
  const GameManager& match = GameManager::I();
  for (const int id : {match.player.Get(), match.player2.Get(), match.player3.Get()}) {
    if (id >= 0) team.push_back(&ConfigDataManager::Hero(id));
  }
  return team;
}

bool IsAtLevelCap(const HeroDataRecord& hero) {
  return hero.getLevel() + 1 >= hero.getMaxLevel_RankCurrent();
}

/// The furthest Easy level already won, before the given one.
std::optional<std::pair<int, int>> WonBefore(int level, int map) {
  for (int total = GameManager::GetLevelCurrent(level, map) - 1; total >= 0; --total) {
    const int wonLevel = total % GameConfig::LEVELS_PER_MAP;
    const int wonMap = total / GameConfig::LEVELS_PER_MAP;
    if (DataManager::I().GetCompletedLevel(wonLevel, kEasy, wonMap)) return std::pair{wonLevel, wonMap};
  }
  return std::nullopt;
}

}  // namespace

LevelOutcome CampaignRun::Play(int level, int map, int difficulty) {
  LevelOutcome outcome{.map = map, .level = level};
  while (outcome.tries < style_.tries) {
    Spend();
    ChooseTeam();
    outcome.heroes.clear();
    for (const HeroDataRecord* hero : Team()) outcome.heroes.push_back(hero->id);
    for (const HeroDataRecord* hero : Team()) outcome.teamLevels.push_back(hero->getLevel() + 1);
    outcome.power = 0;
    for (const HeroDataRecord* hero : Team()) outcome.power += Power(*hero);
    ++outcome.tries;
    const Fight fight = FightOnce(level, map, difficulty);
    outcome.aiLevel = GameManager::I().GetEnemyAILevel();
    outcome.seconds = fight.seconds;
    outcome.draws += fight.isDraw;
    if (fight.isWon) {
      outcome.isWon = true;
      break;
    }
    if (outcome.tries < style_.tries) outcome.teamLevels.clear();
    if (!Spend()) Grind(level, map, outcome);
  }
  Spend();
  outcome.gems = DataManager::I().diamond();
  outcome.trades = trades_;
  outcome.talents = DataManager::I().GetTalentUpgradeCount();
  for (const HeroDataRecord* hero : Team())
    outcome.fragments.push_back(DataManager::I().GetFragment(hero->id));
  return outcome;
}

/// Nothing to buy: coins from a level that has fallen before, until a level-up is paid for. Fragments and
/// gems come only from first wins, so a team that has reached its levels' cap has nothing to grind for.
void CampaignRun::Grind(int level, int map, LevelOutcome& outcome) {
  if (style_.hands == CampaignStyle::Hands::StandStill || !CanLevelUp()) return;
  const auto won = WonBefore(level, map);
  if (!won) return;
  for (int replay = 0; replay < kMostReplaysAfterLoss; ++replay) {
    ++outcome.replays;
    FightOnce(won->first, won->second, kEasy);
    if (Spend()) return;
  }
}

bool CampaignRun::IsUpgradeCapReached() const {
  return style_.upgrades >= 0 && upgradesBought_ >= style_.upgrades;
}

bool CampaignRun::CanLevelUp() const {
  if (IsUpgradeCapReached()) return false;
  return std::ranges::any_of(
      Team(), [](const HeroDataRecord* hero) { return hero->isShowUpgrade() && !IsAtLevelCap(*hero); });
}

void CampaignRun::ArriveAt(int level, int map) {
  ReachMenus(driver_);
  DataManager& data = DataManager::I();
  for (int total = 0; total < GameManager::GetLevelCurrent(level, map); ++total) {
    const int wonLevel = total % GameConfig::LEVELS_PER_MAP;
    const int wonMap = total / GameConfig::LEVELS_PER_MAP;
    if (data.GetCompletedLevel(wonLevel, kEasy, wonMap)) continue;
    const WinRules::Rewards rewards = WinRules::LevelRewards(wonLevel, wonMap);
    data.AddBrell(rewards.coinReward, kLocation);
    data.AddDiamond(rewards.gemReward, kLocation);
    data.SetCompletedLevel(wonLevel, kEasy, wonMap);
    const WinRules::Step next = WinRules::After(wonLevel, wonMap, kEasy);
    ReachLevel(next.level, next.map, kEasy);
  }
  Spend();
}

CampaignRun::Fight CampaignRun::FightOnce(int level, int map, int difficulty) {
  ReachMenus(driver_);
  GameManager& match = GameManager::I();
  match.gameMode = GameMode::VERSUS;
  match.dif = difficulty;
  PlayState::I().LevelSelected() = level;
  PlayState::I().MapSelected() = map;
  match.SetNPCThisLevel();
  match.OnPlay();
  const Fight fight = Fought();
  if (!fight.isDraw) ClaimResult(fight.isWon);
  return fight;
}

CampaignRun::Fight CampaignRun::FightMode(GameMode mode, std::array<int, 3> opponents) {
  ReachMenus(driver_);
  ChooseTeam();
  GameManager& match = GameManager::I();
  match.gameMode = mode;
  match.dif = kEasy;
  match.npc = opponents[0];
  match.npc2 = opponents[1];
  match.npc3 = opponents[2];
  match.OnPlay();
  const Fight fight = Fought();
  // Through the advertisement and the result, which pays as it shows, to its way home.
  const auto isHome = [] {
    const std::vector<ReachableControl> controls = ReachableControls();
    return !InGameManager::Existing() || IsOffered(controls, "OnNext") || IsOffered(controls, "OnHome");
  };
  if (!fight.isDraw) FollowFreeWays(isHome);
  ReachMenus(driver_);
  return fight;
}

/// The battle that has just been started, fought to its end.
CampaignRun::Fight CampaignRun::Fought() {
  const auto isFighting = [] {
    const InGameManager* battle = InGameManager::Existing();
    return battle && battle->isFighting;
  };
  if (!driver_.WaitUntil(isFighting, kLongestLoad)) throw std::runtime_error("the battle never began");

  using enum CampaignStyle::Hands;
  if (style_.hands != StandStill) driver_.Run(style_.hands == Beginner ? "bot beginner" : "bot on");
  const InGameManager& battle = InGameManager::I();
  const bool isOver =
      driver_.WaitUntil([&] { return battle.isEndBattle || Time::Scale() == 0; }, kLongestFight);
  driver_.Run("bot off");
  // The revive offer is turned down: a player who pays nothing has nothing to revive with.
  if (!battle.isEndBattle && Time::Scale() == 0) driver_.Run("tap OnNoThank");
  return {.isWon = isOver && !battle.Player()->isDead() && battle.NPC()->isDead(),
          .isDraw = !isOver,
          .seconds = battle.fightTime};
}

std::vector<ModeOutcome> CampaignRun::PlayTournament() {
  ReachMenus(driver_);
  DataManager& data = DataManager::I();
  if (data.tournamentData.roundCurrent >= TournamentData::kPlayedRounds) data.ResetTournamentData();
  std::vector<ModeOutcome> rounds;
  while (data.tournamentData.roundCurrent < TournamentData::kPlayedRounds) {
    const int round = data.tournamentData.roundCurrent;
    const TournamentNodeData& rival = data.tournamentData.rounds.at(round).nodes.at(1);
    const int gems = data.diamond();
    const Fight fight = FightMode(GameMode::TOURNAMENT, {rival.CharId, rival.CharId2, rival.CharId3});
    rounds.push_back(
        {fmt::format("tournament round {}", round + 1), fight.isWon, fight.seconds, data.diamond() - gems});
    if (!fight.isWon) {
      // A fight that ran out of time is no win, and the bracket is played out as after a knock-out.
      if (fight.isDraw) data.OnLoseTournament();
      break;
    }
  }
  data.ResetTournamentData();
  return rounds;
}

ModeOutcome CampaignRun::PlayEvent() {
  ReachMenus(driver_);
  const int points = DataManager::I().HelvikPoint;
  const Fight fight = FightMode(GameMode::EVENT_HELVIK, kEventBosses);
  return {"boss event", fight.isWon, fight.seconds, DataManager::I().HelvikPoint - points};
}

void CampaignRun::ClaimResult(bool isWon) {
  if (!isWon) return;
  // Through the bonus cards and offers to the victory, whose coins are taken without the video.
  const auto isClaimable = [] {
    const std::vector<ReachableControl> controls = ReachableControls();
    return IsOffered(controls, "OnNoThank") && IsOffered(controls, "btnX2");
  };
  if (!FollowFreeWays(isClaimable)) throw std::runtime_error("the victory never came");
  driver_.Run("tap OnNoThank");
  // The coins are paid and the stars stored before the way on is offered, or another screen is opened.
  const auto isPaid = [] { return IsOffered(ReachableControls(), "OnHome") || !InGameManager::Existing(); };
  if (!FollowFreeWays(isPaid)) throw std::runtime_error("the victory was never paid");
}

bool CampaignRun::FollowFreeWays(const std::function<bool()>& isThere) {
  const auto step = [&] {
    driver_.Wait(kGlance);
    if (isThere()) return true;
    const std::vector<ReachableControl> controls = ReachableControls();
    const auto way =
        std::ranges::find_if(kFreeWays, [&](const char* name) { return IsOffered(controls, name); });
    if (way == kFreeWays.end()) return false;
    driver_.Run(fmt::format("tap {}", *way));
    if (*way == std::string_view("OnClickUnlock")) WatchVideo();
    return false;
  };
  return driver_.WaitUntil(step, kLongestClaim);
}

void CampaignRun::WatchVideo() {
  const auto isShown = [] { return IsOffered(ReachableControls(), "CloseAd"); };
  if (!driver_.WaitUntil(isShown, kLongestClaim)) return;
  driver_.Wait(kVideoSeconds);
  driver_.Run("tap CloseAd");
}

void CampaignRun::ChooseTeam() {
  std::vector<const HeroDataRecord*> heroes = UnlockedHeroes();
  std::ranges::stable_sort(heroes, std::greater{}, [](const HeroDataRecord* hero) { return Power(*hero); });
  heroes.resize(std::min(heroes.size(), kTeamSize));
  GameManager& match = GameManager::I();
  const auto slot = [&](size_t i) { return i < heroes.size() ? heroes[i]->id : TeamSlots::kEmpty; };
  match.player = slot(0);
  match.player2 = slot(1);
  match.player3 = slot(2);
}

bool CampaignRun::Spend() {
  ReachMenus(driver_);
  ClaimStars();
  ClaimAchievements();
  SpinTalents();
  bool isBought = false;
  while (Unlock() || RankUp()) isBought = true;
  ChooseTeam();
  while (LevelUp()) isBought = true;
  if (isBought) GameManager::I().InvalidateCache();
  return isBought;
}

/// The free gems of the star tracks that the stars won have reached, as the map's star button hands them out.
void CampaignRun::ClaimStars() {
  DataManager& data = DataManager::I();
  for (int chapter = 0; chapter <= data.MapCurrent; ++chapter) {
    StarTrack::UnlockReached(chapter);
    for (RewardStarNote& cell : data.rewardStar.at(static_cast<size_t>(chapter)).lstCell) {
      if (!cell.isUnlock || cell.isclaim) continue;
      cell.isclaim = true;
      data.AddDiamond(StarTrack::FreeGems(chapter), kLocation);
    }
  }
  data.SaveRewardStar();
}

/// The gems of the achievements that the run has reached, as the quests dialog hands them out.
void CampaignRun::ClaimAchievements() {
  for (const ConfigDailyMissionRecord& achievement : ConfigDataManager::I().configAchivement.records) {
    while (Quests::OfAchievement(achievement).status == QuestStatus::Reached) {
      const std::optional<Item> reward = Quests::ClaimAchievement(achievement);
      if (!reward) break;
      reward->Grant(Quests::kLocation);
    }
  }
}

/// Every talent ticket won, spun on the roulette as its button does, once the menu opens the talents. A
/// spin is an upgrade, counted against `--upgrades` with the level-ups.
void CampaignRun::SpinTalents() {
  DataManager& data = DataManager::I();
  if (data.TotalLevel() < MenuRules::kTalentLevel) return;
  const ConfigTalentData& table = ConfigDataManager::I().configTalentData;
  const auto isLearned = [&](int talent) { return table.IsTalentMaxLevel(static_cast<ETalent>(talent)); };
  while (data.TalentTicket > 0 && !IsUpgradeCapReached() &&
         !std::ranges::all_of(std::views::iota(0, kTalentCount), isLearned)) {
    data.TalentTicket -= 1;
    data.UpgradeTalent(static_cast<ETalent>(GameManager::RandomTalentID()));
    data.CountAchievement(TypeMission::QUEST_EVOLVE);
    ++upgradesBought_;
  }
}

/// The cheapest level-up in the team first, as long as the coins last.
bool CampaignRun::LevelUp() {
  if (!CanLevelUp()) return false;
  std::vector<const HeroDataRecord*> team = Team();
  std::erase_if(team,
                [](const HeroDataRecord* hero) { return !hero->isShowUpgrade() || IsAtLevelCap(*hero); });
  if (team.empty()) return false;
  const auto price = [](const HeroDataRecord* hero) {
    return ConfigDataManager::HeroPrices().GetCostUpgrade(hero->id);
  };
  const HeroDataRecord& hero = **std::ranges::min_element(team, {}, price);
  if (DataManager::I().brell() < price(&hero)) return false;
  HeroPayments::PayForLevel(hero);
  DataManager::I().UpdateDailyMission(TypeMission::UPGRADE_HERO, 1);
  hero.AddLevel();
  GameManager::I().InvalidateCache();
  ++upgradesBought_;
  return true;
}

/// A team member at its level cap ranks up when the gems pay for it, the cheapest first. Fragments that it
/// lacks are traded in, one for one and for gems, from the heroes outside the team that hold the most.
bool CampaignRun::RankUp() {
  DataManager& data = DataManager::I();
  std::vector<const HeroDataRecord*> team = Team();
  std::vector<int> spare;
  const ConfigHeroData& table = ConfigDataManager::I().configHeroData;
  for (int id = 0; id < table.Count(); ++id) {
    const bool isInTeam =
        std::ranges::any_of(team, [&](const HeroDataRecord* hero) { return hero->id == id; });
    if (!isInTeam && data.GetFragment(id) > 0) spare.push_back(id);
  }
  int spareFragments = 0;
  for (const int id : spare) spareFragments += data.GetFragment(id);
  const auto missing = [&](const HeroDataRecord* hero) {
    return std::max(0, hero->ValueStoneRequire() - data.GetFragment(hero->id));
  };
  const auto price = [&](const HeroDataRecord* hero) {
    return missing(hero) * HeroPayments::ConvertGems(hero->getRank()) + HeroPayments::RankUpGems(*hero);
  };
  std::erase_if(team, [&](const HeroDataRecord* hero) {
    return !hero->isShowRankup() || !IsAtLevelCap(*hero) || missing(hero) > spareFragments ||
           data.diamond() < price(hero);
  });
  if (team.empty()) return false;
  const HeroDataRecord& hero = **std::ranges::min_element(team, {}, price);
  for (int trade = missing(&hero); trade > 0; --trade) {
    const int from = *std::ranges::max_element(spare, {}, [&](int id) { return data.GetFragment(id); });
    data.SpendDiamond(HeroPayments::ConvertGems(hero.getRank()), kConvertLocation);
    data.AddFragment(from, -1, kConvertLocation);
    data.AddFragment(hero.id, 1, kConvertLocation);
    data.UpdateDailyMission(TypeMission::CONVERT_CARD, 1);
    data.CountAchievement(TypeMission::CONVERT_CARD);
    ++trades_;
  }
  HeroPayments::PayForRank(hero);
  hero.OnUpRank();
  GameManager::I().InvalidateCache();
  return true;
}

/// With the fragments won, once the campaign lets them unlock the hero.
bool CampaignRun::Unlock() {
  const ConfigHeroData& table = ConfigDataManager::I().configHeroData;
  for (int id = 0; id < table.Count(); ++id) {
    const HeroDataRecord& hero = table[id];
    const Cost price = ConfigDataManager::HeroPrices().GetFragmentUnlock(id);
    if (hero.getUnlocked() || !HeroPayments::IsFragmentUnlockOpen(hero) ||
        DataManager::I().GetFragment(id) < price.value) {
      continue;
    }
    HeroPayments::PayForUnlock(hero, CurrencyType::FRAGMENT);
    hero.setUnlocked();
    DataManager::I().SaveGameData();
    DataManager::I().CountAchievement(TypeMission::UNLOCK_HERO);
    return true;
  }
  return false;
}

std::string Describe(const ModeOutcome& outcome) {
  return fmt::format("{:<18} {:<4} {:5.1f} s  points {}", outcome.name, outcome.isWon ? "won" : "LOST",
                     outcome.seconds, outcome.points);
}

std::string Describe(const LevelOutcome& outcome) {
  const bool isBoss = outcome.level % 5 == 4;
  const auto list = [](const std::vector<int>& values) { return fmt::format("{}", fmt::join(values, ",")); };
  return fmt::format(
      "{:>2}.{:<2} {:<4} {:<4} {:5.1f} s {:>2} tries {:>3} replays {:>2} draws  heroes {:<8} levels {:<8} "
      "power {:>6} ai {:>2}  gems {:>5} fragments {} traded {} talents {}",
      outcome.map + 1, outcome.level + 1, isBoss ? "boss" : "", outcome.isWon ? "won" : "LOST",
      outcome.seconds, outcome.tries, outcome.replays, outcome.draws, list(outcome.heroes),
      list(outcome.teamLevels), outcome.power, outcome.aiLevel, outcome.gems, list(outcome.fragments),
      outcome.trades, outcome.talents);
}

}  // namespace ink
