/*
 * Draws a held amount against a needed one as a bar, a label and an optional notice. ShowAmount
 * reuses Show to reset the bar and then overwrites the label.
 */
#include "progression/heroes/HeroProgress.h"

#include <fmt/format.h>

#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"

namespace ink {
namespace {

constexpr Color kFull = Color::Rgb(0x6fee55);
constexpr Color kShort = Color::Rgb(0x2ea8ff);

}  // namespace

INK_COMPONENT(HeroProgress);

void HeroProgress::Load(TemplateReader& reader) {
  reader.BindOwn(bar_);
  reader.Bind("count", label_);
  reader.BindOptional("notice", notice_);
}

void HeroProgress::Show(int held, int needed) const {
  bar_->SetProgress(static_cast<float>(held), static_cast<float>(needed));
  bar_->fillColor = held >= needed ? kFull : kShort;
  label_->SetText(fmt::format("{}/{}", held, needed));
  if (notice_) notice_->SetActive(held >= needed);
}

void HeroProgress::ShowAmount(int amount) const {
  // Needs 1 and not 0, since 0 of 0 would count as full, turn the bar green and light the notice.
  Show(0, 1);
  label_->SetNumber(amount);
}

}  // namespace ink
