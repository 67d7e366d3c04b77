/*
 * Draws one step of a star track from values that RewardStar passes in, and decides nothing about
 * rewards itself. SetUp writes the numbers and starts the bar; ResetUI shows the state of both
 * rewards. RewardStar runs SetUp when it opens and ResetUI alone after a claim, so a claim does
 * not replay the bar.
 */
#include "economy/extras/CellRewardStar.h"

#include "economy/extras/StarTrack.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "platform/text/Text.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace ink {
namespace {

constexpr float kFillSeconds = 0.5f;
constexpr Color kReachedBar = Color::Rgb(0xffc83d);
constexpr Color kLockedBar = Color::Rgb(0x2ea8ff);

}  // namespace

INK_COMPONENT(CellRewardStar);

void CellRewardStar::Load(TemplateReader& reader) {
  free_.Bind(reader, "btnFree");
  premium_.Bind(reader, "btnIAP");
  reader.Bind("imgProcess", imgProcess);
  reader.Bind("txtProcess", txtProcess);
  reader.Bind("txtMocStar", txtMocStar);
  reader.Bind("txtCelll", txtCelll);
}

void CellRewardStar::Reward::Bind(const TemplateReader& reader, const std::string& id) {
  reader.Bind(id, button);
  reader.Bind(id + "/gems", gems);
  reader.Bind(id + "/tick", tick);
  reader.Bind(id + "/lock", lock);
  reader.Bind(id + "/target", target);
}

void CellRewardStar::Reward::Show(bool isUnlock, bool isTaken, bool isOwned) const {
  button->SetInteractable(isUnlock);
  tick->SetActive(isTaken);
  // A reached premium reward that is not owned keeps its lock but has a live button, because the
  // tap leads to the premium offer.
  lock->SetActive(!isUnlock || !isOwned);
  target->SetActive(isUnlock && !isTaken);
}

void CellRewardStar::SetUp(int stars, int chapter, const ConfigStarReward::Cell& cell) {
  txtCelll->SetKey("Map.CollectStars", cell.starUnlock);
  txtProcess->SetText(FormatText("{0}/{1}", stars, cell.starUnlock));
  txtMocStar->SetNumber(cell.starUnlock);
  free_.gems->SetNumber(StarTrack::FreeGems(chapter));
  premium_.gems->SetNumber(cell.valueGemIap);

  // The floor of 1 prevents a division by zero when the threshold is 0. With a threshold of 30, 12
  // stars fill 0.4 of the bar and 45 stars are clamped to 1.
  const float share = Clamp01(static_cast<float>(stars) / static_cast<float>(std::max(cell.starUnlock, 1)));
  imgProcess->SetValue(0);
  // Stops a fill still running from an earlier SetUp, which would otherwise write to the same bar
  // as the new one.
  Tween::KillAll(*this);
  Tween::Value(*this, 0, share, kFillSeconds, [this](float fill) { imgProcess->SetValue(fill); }).Unscaled();
}

void CellRewardStar::ResetUI(const RewardStarNote& note, bool isPremiumOwned) const {
  imgProcess->fillColor = note.isUnlock ? kReachedBar : kLockedBar;
  // The free reward counts as owned, so its lock depends on the stars alone.
  free_.Show(note.isUnlock, note.isclaim, true);
  premium_.Show(note.isUnlock, note.isCollect, isPremiumOwned);
}

}  // namespace ink
