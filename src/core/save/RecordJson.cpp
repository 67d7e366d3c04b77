/*
 * Instantiates `Write` and `Read` for the listed records, so that their users need only the
 * declarations in RecordJson.h; a record type instantiated nowhere fails to link.
 */
#include "core/save/AchievementData.h"
#include "core/save/GameSaveData.h"
#include "core/save/PiggyBankData.h"
#include "core/save/RecordJsonCodec.h"
#include "core/save/RewardStarData.h"
#include "core/save/ShopFragmentData.h"
#include "core/save/TalentData.h"
#include "core/save/TournamentData.h"
#include "core/save/WinCache.h"

namespace ink::RecordJson {

INK_STORED_RECORD(AchievementData);
INK_STORED_RECORD(GameSaveData);
INK_STORED_RECORD(PiggyBankData);
INK_STORED_RECORD(RewardStarData);
INK_STORED_RECORD(ShopFragmentData);
INK_STORED_RECORD(TalentData);
INK_STORED_RECORD(TournamentData);
INK_STORED_RECORD(WinCache);

}  // namespace ink::RecordJson
