#pragma once

#include "core/config/GameConfig.h"
#include "core/save/StoredValue.h"
#include "platform/base/Saturate.h"

namespace ink {

/// The settings and the progress that are plain integer keys of the settings store. Reached through
/// `DataManager`.
struct StoredProgress {
  /// The key of the campaign's chosen difficulty: 0 for Easy, 1 for Hard.
  static constexpr char kDifficultyKey[] = "dif.current";

  /// The furthest level reached on Easy, counted through all chapters from 0.
  int TotalLevel() const {
    return Saturate(LevelCurrent + std::int64_t{GameConfig::LEVELS_PER_MAP} * MapCurrent);
  }

  /// A campaign level's flags. `dif` is 0 for Easy and 1 for Hard, `st` a star from 0 to 2.
  void OnUnlockedLevel(int level, int dif, int map);
  int OnGetUnlockLevel(int level, int dif, int map) const;
  void SetCompletedLevel(int level, int dif, int map);
  bool GetCompletedLevel(int level, int dif, int map) const;
  void SetStarLevel(int level, int dif, int map, int st);
  int GetStarLevel(int level, int dif, int map, int st) const;

  StoredFlag isNotification{"NotificationOn", true};
  StoredFlag isVibrateOn{"VibrateOn", true};
  StoredFlag isSoundOn{"SoundOn", true};
  StoredFlag isMusicOn{"MusicOn", true};

  StoredFlag isCollectDailyGift{"isCollectDailyGift"};
  StoredFlag isCollectNextDailyGiftByAds{"isCollectNextDailyGiftByAds"};
  StoredInt idHeroDailyDay7{"idHeroDailyDay7", 3};

  StoredInt TalentTicket{"wexel3.talent.ticket", 0, Flush::Now};
  StoredInt PvPTicket{"wexel3.pvp.ticket", GameConfig::MAX_PVP_TICKET, Flush::Now, 0,
                      GameConfig::MAX_PVP_TICKET};
  StoredInt TournamentTicket{"corvath.tournament.ticket", GameConfig::MAX_TOURNAMENT_TICKET, Flush::Now, 0,
                             GameConfig::MAX_TOURNAMENT_TICKET};
  /// Fragment conversions by video that are left today.
  StoredInt totalVideoConvertTodays{"com.jastel.3vs3.video.convert", GameConfig::MAX_VIDEO_CONVERT_TODAY,
                                    Flush::Now};
  StoredFlag isUnlockPvp{"com.quorl.wembric.pvp.unlock", false, Flush::Now};
  /// The piggy bank was smashed today.
  StoredFlag isBuyPiggy{"com.Piggybank.OnBuy", false, Flush::Now};
  StoredInt HelvikPoint{"com.event.helvik.point", 0, Flush::Now, 0};

  /// The furthest chapter and level reached, on Easy and on Hard.
  StoredInt MapCurrent{"campaign.target.map"};
  StoredInt LevelCurrent{"campaign.target.level"};
  StoredInt MapHardCurrent{"campaign.target.map.hard"};
  StoredInt LevelHardCurrent{"campaign.target.level.hard"};
  StoredInt StarReward{"campaign.starreward"};
};

}  // namespace ink
