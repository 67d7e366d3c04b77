/*
 * Runs the ladder on the device from two stored records, the bots' table and the player's entry.
 * Init loads the bots first, since placing the player needs the last bot's score. Growth rounds
 * raise the bots' scores, sort and renumber them; UpdatePlayerRank then finds the player's place,
 * either by merging the player into the table or by estimating it from the score. Each new place
 * also goes to PlayState through SetPlayerPlace.
 */
#include "progression/ladder/FLeaderBoardManager.h"

#include <algorithm>

#include "core/config/ConfigDataManager.h"
#include "core/match/PlayState.h"
#include "core/save/StoredRecord.h"
#include "core/time/CurrentUser.h"
#include "core/util/CollectionUtil.h"
#include "platform/base/Saturate.h"
#include "platform/base/Time.h"
#include "platform/system/Prefs.h"
#include "progression/heroes/Team.h"
#include "progression/ladder/FlagManager.h"

namespace ink {
namespace {

constexpr char kAvatarResetKey[] = "check.quorl.avarta.id";
constexpr char kUnknownCountry[] = "un";

/// Both ends included.
struct Chance {
  int low;
  int high;
  // Random::Range leaves out its upper bound.
  int Draw() const { return Random::Range(low, high + 1); }
};

constexpr float kTopScore = 3000;
constexpr int kBottomScore = 500;
constexpr Chance kScoreScatter{-20, 19};
constexpr Chance kPauseSeconds{60, 179};
constexpr Chance kNewcomerPlace{3000, 5000};
constexpr Chance kWinBonus{1, 3};
constexpr int kLastPlace = 5000;

/// A bot gains in a round when its roll is above this, and gains more in the upper half of the table.
constexpr float kIdleShare = 0.4f;
constexpr int kUpperHalf = FLeaderBoardManager::kBotCount / 2;
constexpr Chance kUpperGain{40, 69};
constexpr Chance kLowerGain{20, 49};

constexpr int kOpponentReach = 5;
constexpr size_t kNearestOpponents = 5;

/// The place of a score that falls short of the last bot's.
int PlaceBelowTable(int score, int lastScore) {
  // A score of 0 gives place 5000, and the place improves evenly up to 51. With 100 points against
  // a last score of 500, the share is 0.2, 0.2 * 4949 rounds to 990, and the place is 4010. The
  // clamp keeps a negative score at 5000.
  constexpr int kFirstPlace = FLeaderBoardManager::kBotCount + 1;
  const float share = static_cast<float>(score) / static_cast<float>(lastScore);
  const int climbed = RoundToInt(share * static_cast<float>(kLastPlace - kFirstPlace));
  return std::clamp(SaturatingSubtract(kLastPlace, climbed), kFirstPlace, kLastPlace);
}

}  // namespace

INK_COMPONENT(FLeaderBoardManager);

void FLeaderBoardManager::OnCreate() {
  if (IsInstanceNew()) GetNode().KeepAcrossScenes();
}

void FLeaderBoardManager::Init(const Action& callBack) {
  // Comes first because FakeUser, which LoadFLBTable may call, takes its bots from FlagManager.
  FlagManager::I().Init();
  LoadFLBTable();
  LoadPlayerInfo();
  timer_ = Time::Now();
  GetWaitTime();
  // Set before the callback, so that code called from it already finds the ladder loaded. It also
  // releases a waiting GrowWhenLoaded.
  isInit_ = true;
  if (callBack) callBack();
}

void FLeaderBoardManager::LoadFLBTable() {
  flbTable = LoadRecord<FLBTable>(strFLBTable).value_or(FLBTable{});
  if (flbTable.playerInfos.empty()) FakeUser();
}

void FLeaderBoardManager::FakeUser() {
  const ConfigFighter& fighters = ConfigDataManager::I().configFighterNPC;
  std::vector<PlayerInfo>& bots = flbTable.playerInfos;
  bots = FlagManager::I().GetFakeUser(kBotCount);
  for (float index = 0; PlayerInfo & bot : bots) {
    const HeroRank fighter = fighters.GetRandomHeroRank();
    bot.heroId = fighter.heroId;
    bot.heroRank = fighter.heroRank;
    bot.iconId = fighters.GetRandomNPCIconId();
    // Spreads the scores evenly from 3000 down to 500, about 51 apart. The bot at index 10 gets
    // 2490 and, with the scatter, 2470 to 2509. The scatter spans less than one step, so
    // neighbours keep their order.
    bot.score =
        RoundToInt(kTopScore - (kTopScore - kBottomScore) * index++ / (kBotCount - 1)) + kScoreScatter.Draw();
  }
  flbTable.Sort();
  SaveFLBTable();
}

void FLeaderBoardManager::LoadPlayerInfo() {
  if (const std::optional<PlayerInfo> stored = LoadRecord<PlayerInfo>(strFLBPlayerInfo)) {
    pvpPlayerInfo = *stored;
    // Runs once per device: the key is written here or when a new entry is made, and from then on
    // the chosen icon is kept.
    if (!Prefs::HasKey(kAvatarResetKey)) {
      Prefs::SetInt(kAvatarResetKey, 1);
      ChangePlayerIconId(0, 0);
    }
  } else {
    pvpPlayerInfo = {
        .name = "Player", .code = CurrentUser::main().cc, .pvpTop = kNewcomerPlace.Draw(), .isPlayer = true};
    // The reset is meant for entries older than the hero avatars; it must not undo this one's first choice.
    Prefs::SetInt(kAvatarResetKey, 1);
    SavePvpPlayer();
  }
  // The key is written when a lookup answers, so a failed one is tried again at the next load. A
  // code containing "un" is looked up again even then.
  if (!Prefs::HasKey(strFLBPlayerCode) || pvpPlayerInfo.code.find(kUnknownCountry) != std::string::npos)
    LookUpCountry();
  // Taken afresh from the team at each load, so it overrides the hero in the stored entry.
  pvpPlayerInfo.heroId = Team::Leader();
  // A damaged entry may hold no place or one off the ladder: the score tells where the player stands.
  if (pvpPlayerInfo.pvpTop < 1 || pvpPlayerInfo.pvpTop > kLastPlace) return UpdatePlayerRank();
  SetPlayerPlace(pvpPlayerInfo.pvpTop);
}

void FLeaderBoardManager::LookUpCountry() {
  FlagManager::GetMyCountryFlag(this, [this](const std::string& code) {
    Prefs::SetInt(strFLBPlayerCode, 1);
    pvpPlayerInfo.code = code;
    SavePvpPlayer();
  });
}

void FLeaderBoardManager::SaveFLBTable() { StoreRecord(strFLBTable, flbTable, Flush::Now); }

void FLeaderBoardManager::SavePvpPlayer() { StoreRecord(strFLBPlayerInfo, pvpPlayerInfo, Flush::Now); }

void FLeaderBoardManager::GetWaitTime() { waitTime_ = kPauseSeconds.Draw(); }

void FLeaderBoardManager::OnRefresh() {
  // May be called as often as convenient: until the drawn pause of 60 to 179 seconds has passed,
  // it does nothing.
  if (Time::Now() - timer_ < waitTime_) return;
  timer_ = Time::Now();
  GetWaitTime();
  AddScore();
  UpdatePlayerRank();
  SavePvpPlayer();
}

void FLeaderBoardManager::AddScore() {
  for (PlayerInfo& bot : flbTable.playerInfos) {
    // A roll up to 0.4 leaves the bot's score alone, so about three bots in five gain.
    if (Random::Value() <= kIdleShare) continue;
    // Uses the place from before this round, so the sort and the new numbers must wait until every
    // bot has had its turn.
    bot.score = SaturatingAdd(bot.score, (bot.pvpTop <= kUpperHalf ? kUpperGain : kLowerGain).Draw());
  }
  flbTable.Sort();
  // Numbers the bots among themselves, without the player. A player in the table gets counted in
  // again by GetLeaderBoardWithPlayer.
  for (int place = 0; PlayerInfo & bot : flbTable.playerInfos) bot.pvpTop = ++place;
  SaveFLBTable();
}

void FLeaderBoardManager::OnNewDay() { StartRoutine(GrowWhenLoaded()); }

Routine FLeaderBoardManager::GrowWhenLoaded() {
  // A new day can begin before Init has run, and the round would then grow an empty table.
  co_await Until([this] { return isInit_; });
  AddScore();
  SavePvpPlayer();
}

void FLeaderBoardManager::AddPlayerScore(int score) {
  pvpPlayerInfo.score = SaturatingAdd(pvpPlayerInfo.score, SaturatingAdd(score, kWinBonus.Draw()));
  UpdatePlayerRank();
  // A frozen place saves nothing, and the points must not be lost with it.
  if (isFrozenRank) SavePvpPlayer();
}

void FLeaderBoardManager::UpdatePlayerRank() {
  if (isFrozenRank) return;
  if (const int last = GetScoreOfLastRankedBot(); pvpPlayerInfo.score < last) {
    SetPlayerPlace(PlaceBelowTable(pvpPlayerInfo.score, last));
  } else {
    // Called for its side effect: building the rows renumbers the bots and the player. The rows
    // themselves are dropped.
    GetLeaderBoardWithPlayer();
  }
  SavePvpPlayer();
}

void FLeaderBoardManager::SetPlayerPlace(int place) { PlayState::I().pvpTop = pvpPlayerInfo.pvpTop = place; }

int FLeaderBoardManager::GetScoreOfLastRankedBot() const {
  // The bots are sorted best first, so index 49 is the last of fifty. A shorter table falls back
  // to 500.
  return flbTable.playerInfos.size() >= kBotCount ? flbTable.playerInfos[kBotCount - 1].score : kBottomScore;
}

std::vector<PlayerInfo> FLeaderBoardManager::GetLeaderBoardWithPlayer() {
  // A player below the table is left out and keeps the estimated place. One whose place is still
  // 50 or better is merged even with too low a score, which moves the player to the end.
  if (pvpPlayerInfo.score < GetScoreOfLastRankedBot() && pvpPlayerInfo.pvpTop > kBotCount)
    return flbTable.playerInfos;

  // Pointers, so that the new places reach the table and the player's entry; the rows are copies
  // made afterwards.
  std::vector<PlayerInfo*> ranked;
  for (PlayerInfo& bot : flbTable.playerInfos) ranked.push_back(&bot);
  ranked.push_back(&pvpPlayerInfo);
  // The player was added last and the sort is stable, so on equal scores the bots stand ahead.
  std::ranges::stable_sort(ranked, std::greater(), &PlayerInfo::score);
  std::vector<PlayerInfo> rows;
  for (int place = 0; PlayerInfo * entry : ranked) {
    entry->pvpTop = ++place;
    rows.push_back(*entry);
  }
  SetPlayerPlace(pvpPlayerInfo.pvpTop);
  return rows;
}

const PlayerInfo& FLeaderBoardManager::GetPvpNPC() {
  const auto distance = [this](const PlayerInfo* bot) {
    return std::abs(int64_t{bot->pvpTop} - pvpPlayerInfo.pvpTop);
  };
  std::vector<const PlayerInfo*> nearest;
  for (const PlayerInfo& bot : flbTable.playerInfos) nearest.push_back(&bot);
  std::ranges::stable_sort(nearest, {}, distance);
  // The list is sorted by distance, so cutting it keeps the nearest. A player at 30 can meet bots
  // from places 25 to 35. At 60 nobody is within 5 places, and the choice falls on the five
  // nearest, places 46 to 50.
  const auto inReach = static_cast<size_t>(
      std::ranges::count_if(nearest, [&](auto* bot) { return distance(bot) <= kOpponentReach; }));
  nearest.resize(inReach > 0 ? inReach : std::min(nearest.size(), kNearestOpponents));
  if (nearest.empty()) throw std::logic_error("The ladder is not loaded");

  const PlayerInfo& opponent = *CollectionUtil::GetRandom(nearest);
  // The name is kept rather than the address, since each growth round sorts the table and moves
  // the entries. For the same reason the returned reference should not be held across a round.
  opponentName_ = opponent.name;
  return opponent;
}

const PlayerInfo* FLeaderBoardManager::pvpNPCInfo() const {
  const auto found = std::ranges::find(flbTable.playerInfos, opponentName_, &PlayerInfo::name);
  return found == flbTable.playerInfos.end() ? nullptr : &*found;
}

void FLeaderBoardManager::ChangePlayerName(std::string name) {
  pvpPlayerInfo.name = std::move(name);
  SavePvpPlayer();
}

void FLeaderBoardManager::ChangePlayerIconId(int id, int iconLevel) {
  pvpPlayerInfo.iconId = id;
  pvpPlayerInfo.iconLevel = iconLevel;
  SavePvpPlayer();
}

}  // namespace ink
