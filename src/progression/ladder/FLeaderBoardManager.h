#pragma once

#include "platform/scene/SingletonMono.h"
#include "progression/ladder/PlayerInfo.h"

namespace ink {

/// The ladder: fifty generated players that live on the device, and the player's own entry.
///
/// There is no server. The bots gain points as time passes, and a player who is not yet among them is given
/// a place from 51 to 5000 in proportion to the score.
class FLeaderBoardManager : public SingletonMono<FLeaderBoardManager> {
 public:
  static constexpr int kBotCount = 50;
  static constexpr char strFLBTable[] = "com.quorl.tavrin.flb.table";
  static constexpr char strFLBPlayerInfo[] = "com.quorl.tavrin.flb.player.info";
  static constexpr char strFLBPlayerCode[] = "com.quorl.tavrin.flb.player.code";

  /// Loads or creates the ladder, then calls `callBack` when it is given. The tables must be loaded.
  void Init(const Action& callBack = {});
  bool isInit() const { return isInit_; }

  /// A stored text that cannot be used is set aside and made anew.
  void LoadFLBTable();
  void LoadPlayerInfo();
  void SaveFLBTable();
  void SavePvpPlayer();
  /// Generates the bots and saves them.
  void FakeUser();

  /// Runs one growth round, if the pause since the last is over.
  void OnRefresh();
  /// One growth round of the bots.
  void AddScore();
  /// Draws the length of the next pause.
  void GetWaitTime();
  /// Runs a growth round as soon as the ladder is loaded.
  void OnNewDay();

  /// Adds `score` and one to three points more.
  void AddPlayerScore(int score);
  void UpdatePlayerRank();
  int GetScoreOfLastRankedBot() const;
  /// The rows to show, best first. Once the player is among them, this renumbers every entry.
  std::vector<PlayerInfo> GetLeaderBoardWithPlayer();

  /// Picks the next opponent among the bots that stand nearest to the player.
  const PlayerInfo& GetPvpNPC();
  /// The last opponent picked, as it stands on the ladder now; null before the first pick.
  const PlayerInfo* pvpNPCInfo() const;

  void ChangePlayerName(std::string name);
  void ChangePlayerIconId(int id, int iconLevel);

  FLBTable flbTable;
  /// Whoever writes a field directly calls `SavePvpPlayer`.
  PlayerInfo pvpPlayerInfo;
  /// While true, the player's place is not recomputed.
  bool isFrozenRank = false;

 private:
  void OnCreate() override;
  Routine GrowWhenLoaded();
  void LookUpCountry();
  /// Also tells the fights, which lie below the ladder and cannot ask.
  void SetPlayerPlace(int place);

  bool isInit_ = false;
  /// The bots have distinct names, and move about in the table.
  std::string opponentName_;
  /// Game time of the last growth round, and the pause after it, in seconds.
  double timer_ = 0;
  int waitTime_ = 0;
};

}  // namespace ink
