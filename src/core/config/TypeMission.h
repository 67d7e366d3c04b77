#pragma once

#include "platform/base/Enum.h"

namespace ink {

/// What a daily task or an achievement counts. Both the numbers and the names are stored in saves.
INK_ENUM(TypeMission, STORY_MODE_NORMAL, TOURNAMENT, VIDEOADS, CASINO, CHEST_EPIC, CHEST_COMMON, ONLINE_GIFT,
         UPGRADE_HERO, UNLOCK_HERO, CONVERT_CARD, REVIVE, LOGIN, ALL, STORY_MODE_HARD, SPLIT, MERGE,
         USINGMONNEY, USINGDIAMO, USING_HERO_JAST, USING_EPIC_CHEST, PLAY_MODE_PVP, PLAY_MODE_BOSS,
         QUEST_EVOLVE);

}  // namespace ink
