/*
 * Plays a search of random length, then shows the opponent that the ladder already holds. Show
 * fills the player's card and starts the routine, which moves the dots, swaps the placeholder for
 * the opponent's card and passes control on through findSuccess.
 */
#include "progression/pvp/PopupPvpFind.h"

#include "gui/Sounds.h"
#include "platform/base/Random.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "progression/pvp/PVPPlayerInfo.h"

namespace ink {
namespace {

// Between 10 and 24 steps of 0.3 seconds make a search of 3 to 7.2 seconds; the reveal adds one
// more.
constexpr int kFewestSteps = 10;
constexpr int kMostSteps = 24;
constexpr float kStepSeconds = 0.3f;
constexpr float kRevealSeconds = 1;
constexpr int kMostDots = 3;

}  // namespace

INK_COMPONENT(PopupPvpFind);

void PopupPvpFind::Load(TemplateReader& reader) {
  reader.Bind("playerInfo", playerInfo);
  reader.Bind("npcInfo", npcInfo);
  reader.Bind("searching", placeholder_);
  reader.Bind("txtSearching", txtSearching_);
}

void PopupPvpFind::Show(Action findSuccess) {
  SetActive(true);
  playerInfo->Show(FLeaderBoardManager::I().pvpPlayerInfo);
  ShowFound(false);
  txtSearching_->SetText(Localize("Pvp.Searching"));
  // The routine takes the callback over, because Show returns long before it is due.
  StartRoutine(Search(std::move(findSuccess)));
}

void PopupPvpFind::ShowFound(bool isFound) const {
  placeholder_->SetActive(!isFound);
  npcInfo->SetActive(isFound);
}

Routine PopupPvpFind::Search(Action findSuccess) {
  co_await NextFrame();
  const int steps = Random::Range(kFewestSteps, kMostSteps + 1);
  for (int step = 0; step < steps; ++step) {
    co_await Seconds(kStepSeconds);
    // The dots go round in threes: step 0 gives one, step 2 gives three and step 3 gives one
    // again.
    txtSearching_->SetText(Localize("Pvp.Searching") + ' ' +
                           std::string(static_cast<size_t>(step % kMostDots + 1), '.'));
  }
  ShowFound(true);
  npcInfo->Show(*FLeaderBoardManager::I().pvpNPCInfo());
  PlaySound(MenuSoundIndex::CHAR_SELECTED);
  co_await Seconds(kRevealSeconds);
  findSuccess();
}

}  // namespace ink
