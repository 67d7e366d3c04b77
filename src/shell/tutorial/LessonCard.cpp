/*
 * Shows one lesson at a time for the tutorial's routine: Present fills the card and picks the
 * control to point at, LateUpdate keeps the pointer on it, and Pass hides the pointer and ticks
 * the lesson. The index set by Present is what Pass ticks, so Present has to come first.
 */
#include "shell/tutorial/LessonCard.h"

#include <algorithm>

#include "battle/hud/CharHub.h"
#include "gui/Sounds.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchButton.h"

namespace ink {
namespace {

constexpr char kPadKeys[] = "A D";
/// Between a control and the ring around it.
constexpr float kRingGap = 44;

// Checks the text key while the template loads, so that a missing row is reported there and not
// when its lesson comes up.
std::string RequireRow(const Element& lesson, std::string_view attribute) {
  std::string key = lesson.Require<std::string>(attribute);
  if (!Localization::HasKey(key)) lesson.Find(attribute)->Fail("no such row in assets/text");
  return key;
}

}  // namespace

INK_COMPONENT(LessonCard);

void LessonCard::Load(TemplateReader& reader) {
  for (const Element* lesson : reader.Children("lesson")) {
    lessons_.push_back(
        {lesson->Require<FightControl>("control"), RequireRow(*lesson, "title"), RequireRow(*lesson, "how")});
  }
  reader.Bind("card", card_);
  reader.Bind("txtTitle", title_);
  reader.Bind("txtHow", how_);
  reader.Bind("txtKey", key_);
  reader.Bind("fxObj", pointer_);
  reader.Bind("ring", ring_);
  reader.Bind("hand", hand_);
  reader.BindAll("tick", ticks_);
  if (ticks_.size() != lessons_.size()) reader.Fail("needs one tick for each lesson");
}

void LessonCard::Present(FightControl control) {
  // A control without a lesson gives an index equal to the list's size, and at() below then
  // throws.
  current_ = std::ranges::find(lessons_, control, &Lesson::control) - lessons_.begin();
  title_->SetKey(lessons_.at(current_).title);
  how_->SetKey(lessons_.at(current_).how);

  target_ = InputNote::NodeOf(control);
  if (const auto* button = target_->GetInChildren<TouchButton>()) {
    key_->SetText(ToString(button->Keys().at(0)));
  } else if (const auto* reserve = target_->GetInChildren<CharHub>()) {
    key_->SetText(ToString(reserve->Shortcut().value()));
    // For a reserve fighter the pointer goes to the select button, not to the whole hub.
    target_ = reserve->btnSelect->GetNode();
  } else {
    key_->SetText(kPadKeys);
  }

  // Off and on, so that both make their entrance again.
  for (Node* part : {card_.Get(), pointer_.Get()}) {
    part->SetActive(false);
    part->SetActive(true);
  }
  // Places the pointer at once instead of leaving it at the last control until the next update.
  LateUpdate();
}

void LessonCard::Pass() {
  pointer_->SetActive(false);
  ticks_.at(current_)->SetActive(true);
  PlaySound(MenuSoundIndex::STAR_0);
}

void LessonCard::LateUpdate() {
  // Nothing to follow before the first Present.
  if (!target_) return;
  const Rect place = target_->WorldRect();
  pointer_->SetWorldPosition(place.Center());
  // Sized by the longer side: a control of 100 by 60 gets a ring of 144 by 144.
  ring_->SetSize(Vec2(std::max(place.Width(), place.Height()) + kRingGap));
  // The hand comes from the middle of the screen, so that it stays on it.
  hand_->SetScale({place.Center().x > 0 ? -1 : 1, place.Center().y < 0 ? -1 : 1});
}

}  // namespace ink
