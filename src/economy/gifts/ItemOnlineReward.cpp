/*
 * Draws one timed gift according to its state and runs its countdown. OnShow sets every visible
 * part from the state, and OnUpdate calls it again when the time is up.
 */
#include "economy/gifts/ItemOnlineReward.h"

#include <fmt/core.h>

#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace ink {

INK_COMPONENT(ItemOnlineReward);

void ItemOnlineReward::Load(TemplateReader& reader) {
  const Element& source = reader.Source();
  base_ = OnlineGifts::ItemOf(source.Require<CurrencyType>("currencyType"), source.Require<int>("baseValue"));
  reader.Require("colorsBG", colorsBG);
  reader.Bind("imageBG", imageBG);
  reader.Bind("imgArrow", imgArrow);
  reader.Bind("objCollect", objCollect);
  reader.Bind("objTimer", objTimer);
  reader.Bind("objTimer/txtTimer", txtTimer);
  reader.Bind("txtValue", txtValue);
  reader.Bind("shakingBox", shakingBox_);
  reader.Bind("light", light_);
  reader.Bind("done", done_);
}

void ItemOnlineReward::OnShow(ItemState state) {
  itemState = state;
  const bool isCounting = state == ItemState::TIMER_COUNTDOWN;
  // The state's number is the index, so the template has to list its colours in the order of
  // ItemState.
  imageBG->color = colorsBG.at(static_cast<size_t>(state));
  imgArrow->greyed = !isCounting && !IsCollectable();
  objCollect->SetActive(IsCollectable());
  objTimer->SetActive(isCounting || state == ItemState::WAIT_COUNTDOWN);
  txtValue->SetNumber(Gift().value);
  shakingBox_->SetActive(isCounting);
  light_->SetActive(IsCollectable());
  done_->SetActive(state == ItemState::COLLECTED);
}

void ItemOnlineReward::OnUpdate() {
  // The timer's visibility doubles as the switch: OnShow turns it on for the counting and the
  // waiting states only.
  if (!objTimer->ActiveSelf()) return;
  const bool isCounting = itemState == ItemState::TIMER_COUNTDOWN;
  // A gift still waiting for its turn shows the full wait, standing still.
  const int seconds = isCounting ? OnlineGifts::SecondsLeft() : OnlineGifts::kWaitSeconds;
  // The collect state hides the timer, so later updates stop at the check above.
  if (seconds <= 0) return OnShow(ItemState::WAIT_COLLECT);
  // 125 seconds read as 02:05.
  txtTimer->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace ink
