#pragma once

#include <string>

#include "core/config/CurrencyType.h"
#include "core/heroes/ERank.h"

namespace ink {

struct HeroDataRecord;

/// Paying to advance a hero. Each `PayFor…` takes the whole price and answers true, or takes nothing, tells
/// the player what is missing and answers false.
namespace HeroPayments {

/// With gems, fragments or spin tickets. An offer costs nothing here, and no other currency can pay.
bool PayForUnlock(const HeroDataRecord& hero, CurrencyType currency);
bool PayForLevel(const HeroDataRecord& hero);
bool PayForRank(const HeroDataRecord& hero);

/// Beside the fragments, a rank-up costs these gems; or else only these videos.
int RankUpGems(const HeroDataRecord& hero);
int RankUpVideos(const HeroDataRecord& hero);
/// Gems for trading a fragment of another hero into one of a hero of this rank.
int ConvertGems(ERank rank);

/// Whether the campaign has come far enough for fragments to unlock the hero.
bool IsFragmentUnlockOpen(const HeroDataRecord& hero);
/// A campaign level, counted from 0 through all chapters, as "chapter.level".
std::string LevelName(int totalLevel);

/// The location of the video that unlocks the hero.
std::string UnlockVideo(int hero);

}  // namespace HeroPayments
}  // namespace ink
