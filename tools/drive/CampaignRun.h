#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/match/GameMode.h"
#include "drive/Driver.h"

namespace ink {

/// How the player who goes through the campaign plays and spends.
struct CampaignStyle {
  enum class Hands { Fair, Beginner, StandStill };
  Hands hands = Hands::Fair;
  /// Level-ups and talent spins that may be bought over the whole run; negative for as many as can be paid.
  int upgrades = -1;
  /// Fights at one level before it counts as lost, replays of earlier levels not included.
  int tries = 12;
};

/// What came of one campaign level.
struct LevelOutcome {
  int map = 0;
  int level = 0;
  bool isWon = false;
  /// Of the last fight at the level.
  float seconds = 0;
  int tries = 0;
  /// Won levels played again for their coins while this one would not fall.
  int replays = 0;
  /// Fights that ran out of time with both teams standing.
  int draws = 0;
  /// The team's heroes, their shown levels and its power as it went into the last fight.
  std::vector<int> heroes;
  std::vector<int> teamLevels;
  int power = 0;
  int aiLevel = 0;
  /// Left unspent after the level: gems, and the fragments of the team's members.
  int gems = 0;
  std::vector<int> fragments;
  /// Fragments of other heroes traded in for the team's rank-ups, over the whole run so far.
  int trades = 0;
  /// Talent levels learned on the roulette so far.
  int talents = 0;
};

/// One fight of another mode, played by the team that the campaign has grown.
struct ModeOutcome {
  std::string name;
  bool isWon = false;
  float seconds = 0;
  /// The event's points; the gems paid for a tournament round.
  int points = 0;
};

/// Plays campaign levels from whatever save the driver holds, as a player would: the bot works the fight
/// controls, the results, the star tracks' free gems and the achievements are claimed without videos, and the
/// coins, gems and fragments won go into the team between fights, other heroes' fragments traded in for gems
/// where a rank-up lacks them. No shop, offer or paid track is used, no video but the one that the first
/// hero's offer insists on, and no life is spent.
class CampaignRun {
 public:
  CampaignRun(Driver& driver, CampaignStyle style) : driver_(driver), style_(style) {}

  /// Fights the level until it falls or the tries are spent. Between losses it buys what it can, and when
  /// nothing can be bought it replays the furthest won level for coins until a level-up can be.
  LevelOutcome Play(int level, int map, int difficulty = 0);

  /// One bracket, round by round until it is won or lost: one outcome a round played.
  std::vector<ModeOutcome> PlayTournament();
  /// One fight against the event's bosses, which is won when all three fall.
  ModeOutcome PlayEvent();

  /// A player who arrives at this level, as though every level before it had been won once: the first-win
  /// coins and gems of those levels are credited and spent. Meant for measuring a later chapter alone.
  void ArriveAt(int level, int map);

 private:
  struct Fight {
    bool isWon = false;
    bool isDraw = false;
    float seconds = 0;
  };

  Fight FightOnce(int level, int map, int difficulty);
  /// A fight of another mode against these three, from the first move to the way back to the menus.
  Fight FightMode(GameMode mode, std::array<int, 3> opponents);
  Fight Fought();
  void Grind(int level, int map, LevelOutcome& outcome);
  bool IsUpgradeCapReached() const;
  bool CanLevelUp() const;
  void ClaimResult(bool isWon);
  /// Takes the free ways on until `isThere`, and answers whether that came.
  bool FollowFreeWays(const std::function<bool()>& isThere);
  void WatchVideo();
  void ChooseTeam();
  /// Answers whether anything was bought.
  bool Spend();
  void ClaimStars();
  void ClaimAchievements();
  void SpinTalents();
  bool LevelUp();
  bool RankUp();
  bool Unlock();

  Driver& driver_;
  CampaignStyle style_;
  int upgradesBought_ = 0;
  int trades_ = 0;
};

/// One line of the table that the campaign tool prints.
std::string Describe(const LevelOutcome& outcome);
std::string Describe(const ModeOutcome& outcome);

}  // namespace ink
