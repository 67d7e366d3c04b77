#include "gui/widgets/TutorialView1.h"

#include "platform/scene/TemplateReader.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"

namespace ink {
namespace {

constexpr int kPending = 1;
constexpr int kDone = 2;
constexpr float kShortestDelay = 0.1f;
constexpr float kGap = 24;
/// How far inside its element's corner the fingertip rests at most.
constexpr float kLargestInset = 30;

bool OffersATap(const Node& element) {
  bool offers = false;
  element.ForEachInChildren<Button>([&](const Button& button) { offers |= button.IsUsable(); });
  return offers;
}

}  // namespace

INK_COMPONENT(TutorialView1);

void TutorialView1::Schedule(std::string_view viewname) { Prefs::SetInt(viewname, kPending); }
bool TutorialView1::IsScheduled(std::string_view viewname) { return Prefs::GetInt(viewname) == kPending; }

void TutorialView1::Load(TemplateReader& reader) {
  reader.Require("viewname", viewname);
  reader.Read("lastDelay", lastDelay_);
  reader.Bind("guideShown", shown_);
  reader.Bind("guideLifted", tfParent);
  reader.Bind("guideBubble", bubble_);
  reader.Bind("guideHand", hand_);
  reader.Bind("guideMessage", message_);
  reader.Handler("OnTapShade", &TutorialView1::OnTapShade);
  for (const Element* source : reader.Children("step")) {
    Step& step = steps_.emplace_back(Step{.message = source->Require<std::string>("message")});
    if (!Localization::HasKey(step.message)) source->Find("message")->Fail("no such row in assets/text");
    source->Read("delay", step.delay);
    if (const Attribute* id = source->Find("target")) {
      step.target = GetNode().Parent()->Find(id->value);
      if (!step.target) id->Fail("no node beside the overlay has this id");
    }
  }
}

void TutorialView1::OnShow() {
  if (isTutorialRunning() || !IsScheduled(viewname)) return;
  next_ = 0;
  SetActive(true);
  StartRoutine(Advance());
}

bool TutorialView1::OnNextTutorial() {
  if (!isTutorialRunning()) return false;
  // During the pause before a step there is nothing to go on from.
  if (shown_->ActiveSelf()) StartRoutine(Advance());
  return true;
}

Routine TutorialView1::Advance() {
  PutBack();
  shown_->SetActive(false);
  co_await UnscaledSeconds(
      std::max(next_ < steps_.size() ? steps_[next_].delay : lastDelay_, kShortestDelay));
  // From pending only: the host may have moved its key on to a stage of its own meanwhile.
  if (IsScheduled(viewname)) Prefs::SetInt(viewname, kDone);
  if (next_ >= steps_.size()) {
    SetActive(false);
    co_return;
  }
  const Step& step = steps_[next_++];
  shown_->SetActive(true);
  message_->SetKey(step.message);
  if (step.target && step.target->IsActive()) Lift(*step.target);
  Update();
}

// The element keeps its own place and anchors, under a stand-in for its parent that lies above the shade.
void TutorialView1::Lift(Node& element) {
  Node& parent = *element.Parent();
  LayoutGroup* layout = parent.Get<LayoutGroup>();
  lifted_ = {element, parent, layout && layout->Enabled() ? layout : nullptr, element.SiblingIndex()};
  if (lifted_.layout) lifted_.layout->SetEnabled(false);
  element.ForEachInChildren<Button>([this](const Button& button) {
    const std::string& name = button.HandlerName();
    if (NamedHandler handler = button.GetNode().FindHandler(name)) tfParent->AddHandler(name, handler);
  });
  element.SetParent(tfParent);
}

void TutorialView1::PutBack() {
  const Lifted lifted = std::exchange(lifted_, {});
  if (lifted.layout) lifted.layout->SetEnabled(true);
  if (!lifted.element || !lifted.parent) return;
  lifted.element->SetParent(lifted.parent);
  lifted.element->SetSiblingIndex(lifted.siblingIndex);
}

void TutorialView1::OnDisable() {
  PutBack();
  // Closed with its host, it must not come back with it.
  SetActive(false);
}

void TutorialView1::Update() {
  const bool isLifted = lifted_.element && lifted_.parent;
  hand_->SetActive(isLifted);
  if (!isLifted) return bubble_->SetPosition(Vec2(0));
  const Node& parent = *lifted_.parent;
  tfParent->SetPivot(parent.Pivot());
  tfParent->SetSize(parent.Size());
  tfParent->SetScale(parent.WorldScale() / GetNode().WorldScale());
  tfParent->SetWorldRotation(parent.WorldRotation());
  tfParent->SetWorldPosition(parent.WorldPosition());
  PointAt(lifted_.element->WorldRect());
}

// The bubble goes beside the element where the screen has room for it, else above or below; either way it
// leaves the element and its texts in sight. The hand reaches in from outside, on the side away from the
// bubble: from the side at mid-height for an element that stands upright beside its bubble, else to a lower
// corner, so that it hides no caption.
void TutorialView1::PointAt(const Rect& place) const {
  const Rect screen = GetNode().WorldRect().Expanded(-kGap);
  const Vec2 half = bubble_->Size() / 2.0f;
  const Vec2 hand = hand_->Size();
  const Vec2 center = place.Center();
  const float inset = std::min(std::min(place.Width(), place.Height()) / 4, kLargestInset);
  const float roomLeft = place.min.x - screen.min.x;
  const float roomRight = screen.max.x - place.max.x;
  const bool toRight = roomRight >= roomLeft;
  const bool beside = std::max(roomLeft, roomRight) >= 2 * half.x + kGap;
  const bool sideways = beside && place.Height() >= place.Width();

  // How far the hand reaches out of the element, sideways or to a corner.
  const float reachOut = sideways ? hand.y - inset : hand.x * (1 - hand_->Pivot().x) - inset;
  bool handLeft = beside ? toRight : roomLeft > roomRight;
  if (handLeft && place.min.x - reachOut - kGap < screen.min.x) handLeft = false;
  if (!handLeft && place.max.x + reachOut + kGap > screen.max.x) handLeft = true;
  const float tipX = handLeft ? place.min.x + inset : place.max.x - inset;
  // Near the bottom the hand comes from above, so that it stays on the screen.
  const bool isLow = !sideways && place.min.y + inset - hand.y < screen.min.y;
  if (sideways) {
    hand_->SetWorldPosition(Vec2(tipX, center.y));
    hand_->SetScale(1);
    hand_->SetRotation(handLeft ? -90 : 90);
  } else {
    hand_->SetWorldPosition(Vec2(tipX, isLow ? place.max.y - inset : place.min.y + inset));
    hand_->SetScale({handLeft ? -1 : 1, isLow ? -1 : 1});
    hand_->SetRotation(0);
  }

  Vec2 at;
  if (beside) {
    // A hand that had to turn towards the bubble pushes it further out.
    const float handRoom = handLeft == toRight ? 0 : std::max(0.0f, reachOut);
    const float offset = half.x + kGap + handRoom;
    at = Vec2(toRight ? place.max.x + offset : place.min.x - offset, center.y);
  } else {
    const float reach = place.Height() / 2 + half.y + kGap;
    const float handRoom = std::max(0.0f, hand.y - inset);
    at = Vec2(center.x,
              center.y < 0 ? center.y + reach + (isLow ? handRoom : 0) : center.y - reach - handRoom);
  }
  bubble_->SetWorldPosition(glm::clamp(at, screen.min + half, screen.max - half));
}

void TutorialView1::OnTapShade() {
  if (!lifted_.element || !OffersATap(*lifted_.element) ||
      !GetNode().WorldRect().Contains(lifted_.element->WorldRect().Center())) {
    OnNextTutorial();
  }
}

}  // namespace ink
