/*
 * Adds a random gain to the piggy bank after a fight and animates the panel from the counted gems
 * to the new total. ScorePiggy changes and saves the bank, then GetPiggyBank loads it and starts
 * the count, so scoring has to come first for the new gems to be seen. Both ask TakesPart, so a
 * bank that is out of play neither gains nor shows.
 */
#include "shell/fight/PiggyPanel.h"

#include <algorithm>

#include "core/match/PlayState.h"
#include "core/save/DataManager.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"

namespace ink {

INK_COMPONENT(PiggyPanel);

void PiggyPanel::Load(TemplateReader& reader) {
  reader.Require("above", aboveLevel_);
  const std::vector<const Element*> gains = reader.Children("gain");
  // The gains go into a fixed array with one place for each tier, so their number has to match
  // before they are copied.
  if (gains.size() != gains_.size()) reader.Fail("needs one gain for each tier of the bank");
  std::ranges::transform(gains, gains_.begin(), [](const Element* gain) {
    return Gain{gain->Require<int>("least"), gain->Require<int>("below")};
  });
  reader.Bind("ProcessSlider", ProcessSlider);
  reader.Bind("txtPiggyBank", txtPiggyBank);
  reader.Bind("txtcurrentScore", txtcurrentScore);
  reader.Bind("txtMaxScore", txtMaxScore);
  reader.Bind("checkNote", checkNote);
  reader.BindAll("imgPiggy", imgPiggy);
}

bool PiggyPanel::TakesPart() const {
  const DataManager& data = DataManager::I();
  // The level must be above the limit, not equal to it, and a bank already bought takes no part.
  return PlayState::I().gameMode == GameMode::VERSUS && data.TotalLevel() > aboveLevel_ && !data.isBuyPiggy;
}

void PiggyPanel::ScorePiggy() const {
  if (!TakesPart()) return;
  PiggyBankData& bank = DataManager::I().piggyBankData;
  const Gain& gain = gains_.at(bank.iRank);
  bank.isScore =
      std::min(SaturatingAdd(bank.isScore, Random::Range(gain.least, gain.below)), bank.isScoreFull);
  DataManager::I().SavePiggyBankData();
}

void PiggyPanel::GetPiggyBank() {
  DataManager::I().LoadPiggyBankData();
  const PiggyBankData& bank = DataManager::I().piggyBankData;
  SetActive(TakesPart());
  for (int tier = 0; Node * piggy : imgPiggy) piggy->SetActive(tier++ == bank.iRank);
  txtcurrentScore->SetNumber(bank.isCurrenScore);
  txtMaxScore->SetNumber(bank.isScoreFull);
  checkNote->SetActive(bank.isScore >= bank.isScoreFull);

  const auto base = static_cast<float>(bank.isCurrenScore);
  const auto full = static_cast<float>(bank.isScoreFull);
  const auto show = [this, base, full](float gems) {
    // Progress is measured from the base, not from zero. With a base of 100 and a full score of
    // 500, 300 gems give 200 of 400, half the bar.
    ProcessSlider->SetProgress(gems - base, full - base);
    txtPiggyBank->SetNumber(RoundToInt(gems));
  };
  show(base);
  // A count still running from an earlier call would go on writing to the same slider and text.
  fill_.Kill();
  fill_ = Tween::Value(*this, base, std::min(static_cast<float>(bank.isScore), full), kFillSeconds, show);
}

}  // namespace ink
