#pragma once

#include "platform/base/Enum.h"

namespace ink {

/// VERSUS is the campaign, TRANING a trial fight with a chosen hero and EVENT_HELVIK the timed boss event.
INK_ENUM(GameMode, ARCADE, VERSUS, SURVIVAL, TRANING, TOURNAMENT, PVP, EVENT_HELVIK);

/// The difficulty of the single-fight modes. The campaign has its own, `GameManager::dif`.
INK_ENUM(GameDifficult, EASY, MEDIUM, HARD, HELL);

}  // namespace ink
