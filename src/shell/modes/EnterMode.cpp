/*
 * Opens the tournament when the player's total level reaches the given minimum.
 */
#include "shell/modes/EnterMode.h"

#include "battle/match/GameManager.h"
#include "core/audio/AudioManager.h"
#include "gui/Prompts.h"
#include "gui/views/ViewManager.h"
#include "platform/text/Localization.h"

namespace ink {

void EnterTournament(int requiredLevel) {
  GameManager& game = GameManager::I();
  if (game.GetTotalLevel() < requiredLevel) {
    return Prompts::LockedFeature(requiredLevel, 1, Localize("Tournament.Title"));
  }
  // Music and mode change only after the check, so a refused player stays on the present screen
  // with both untouched.
  AudioManager::I().StopMusic();
  game.gameMode = GameMode::TOURNAMENT;
  ViewManager::SwitchBehindCover(ViewIndex::TournamentView);
}

}  // namespace ink
