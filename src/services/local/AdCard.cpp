/*
 * Shows the card, counts it down and reports how it ended. `Load` binds the parts and tips that
 * `Begin` needs, and `Open` freezes the game once the card is set up. From then on `Update`
 * advances `elapsed_`, from which `Refresh` derives everything that moves. `CloseAd` undoes the
 * freeze, so the two must stay paired.
 */
#include "services/local/AdCard.h"

#include "platform/Engine.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"

namespace ink {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kRaysDegreesPerSecond = -9;
constexpr float kLogoSwell = 0.025f;
constexpr float kLogoRadiansPerSecond = 3;

}  // namespace

INK_COMPONENT(AdCard);

AdCard& AdCard::Open(bool isRewarded) {
  Node& node = Template::Load("services/AdCard").Instantiate();
  // A scene change must not remove the card, because closing it is what unfreezes the game.
  node.KeepAcrossScenes();
  AdCard& card = *node.Get<AdCard>();
  card.Begin(isRewarded);
  Engine::Current().Freeze(node);
  return card;
}

void AdCard::Load(TemplateReader& reader) {
  reader.Bind("rays", rays_);
  reader.Bind("logo", logo_);
  reader.Bind("waiting", waiting_);
  reader.Bind("btnDone", btnDone_);
  reader.Bind("tipIcon", tipIcon_);
  reader.Bind("tipText", tipText_);
  reader.Bind("txtCountdown", txtCountdown_);
  reader.Bind("txtDone", txtDone_);
  reader.Bind("progress", progress_);
  reader.Handler("CloseAd", &AdCard::CloseAd);
  for (const Element* row : reader.Children("tip")) {
    const Tip tip{Sprites::Find(row->Get<std::string>("icon", "")), row->Get<std::string>("key", "")};
    if (!tip.icon || !Localization::HasKey(tip.key))
      row->Fail("a tip needs a known icon and a known text key");
    tips_.push_back(tip);
  }
  // `Begin` picks an index into this list, which an empty one could not supply.
  if (tips_.empty()) reader.Fail("the card needs at least one tip");
}

void AdCard::Begin(bool isRewarded) {
  duration_ = isRewarded ? kRewardSeconds : 0;
  const Tip& tip = tips_[static_cast<size_t>(Random::Cosmetic().Range(0, static_cast<int>(tips_.size())))];
  tipIcon_->sprite = tip.icon;
  tipText_->SetKey(tip.key);
  txtDone_->SetKey(isRewarded ? "Ad.Collect" : "Ad.Continue");
  // Applies the state at 0 seconds, fully transparent, before the first `Update`.
  Refresh();
}

void AdCard::Update() {
  elapsed_ += Time::UnscaledDelta();
  Refresh();
  if (Input::ConsumeBack()) CloseAd();
}

void AdCard::Refresh() {
  const auto elapsed = static_cast<float>(elapsed_);
  GetNode().SetOpacity(std::min(1.0f, elapsed / kFadeSeconds));
  rays_->SetRotation(elapsed * kRaysDegreesPerSecond);
  logo_->SetScale(1 + kLogoSwell * std::sin(elapsed * kLogoRadiansPerSecond));

  const bool isWaiting = SecondsLeft() > 0;
  waiting_->SetActive(isWaiting);
  btnDone_->SetActive(!isWaiting);
  if (!isWaiting) return;
  progress_->SetProgress(elapsed, duration_);
  // Rounded up, so 1.8 seconds left reads 2 and the text does not show 0 while waiting.
  txtCountdown_->SetKey("Ad.Countdown", static_cast<int>(std::ceil(SecondsLeft())));
}

void AdCard::CloseAd() {
  if (!IsRunning()) return;
  // Together with the check above, this keeps a second call from unfreezing and raising `onClosed`
  // again.
  SetActive(false);
  GetNode().Destroy();
  Engine::Current().Unfreeze();
  onClosed.Raise(SecondsLeft() <= 0);
}

}  // namespace ink
