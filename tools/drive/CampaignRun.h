#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/Driver.h"

namespace ink {

/// How the player who goes through the campaign plays and spends.
struct CampaignStyle {
  enum class Hands { Fair, Beginner, StandStill };
  Hands hands = Hands::Fair;
  /// Level-ups that may be bought over the whole run; negative for as many as the coins allow.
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
  /// The team's shown levels and power as it went into the last fight.
  std::vector<int> teamLevels;
  int power = 0;
  int aiLevel = 0;
  /// Left unspent after the level: gems, and the fragments of the team's members.
  int gems = 0;
  std::vector<int> fragments;
};

/// Plays campaign levels on Easy from whatever save the driver holds, as a player would: the bot works the
/// fight controls, the results and the star tracks' free gems are claimed without videos, and the coins, gems
/// and fragments won go into the team between fights. No shop, offer or paid track is used, no video but the
/// one that the first hero's offer insists on, and no life is spent.
class CampaignRun {
 public:
  CampaignRun(Driver& driver, CampaignStyle style) : driver_(driver), style_(style) {}

  /// Fights the level until it falls or the tries are spent. Between losses it buys what it can, and when
  /// nothing can be bought it replays the furthest won level for coins until a level-up can be.
  LevelOutcome Play(int level, int map);

  /// A player who arrives at this level, as though every level before it had been won once: the first-win
  /// coins and gems of those levels are credited and spent. Meant for measuring a later chapter alone.
  void ArriveAt(int level, int map);

 private:
  struct Fight {
    bool isWon = false;
    bool isDraw = false;
    float seconds = 0;
  };

  Fight FightOnce(int level, int map);
  void Grind(int level, int map, LevelOutcome& outcome);
  bool CanLevelUp() const;
  void ClaimResult(bool isWon);
  /// Takes the free ways on until `isThere`, and answers whether that came.
  bool FollowFreeWays(const std::function<bool()>& isThere);
  void WatchVideo();
  void ChooseTeam();
  /// Answers whether anything was bought.
  bool Spend();
  void ClaimStars();
  bool LevelUp();
  bool RankUp();
  bool Unlock();

  Driver& driver_;
  CampaignStyle style_;
  int upgradesBought_ = 0;
};

/// One line of the table that the campaign tool prints.
std::string Describe(const LevelOutcome& outcome);

}  // namespace ink
