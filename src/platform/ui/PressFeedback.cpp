/*
 * Keeps a press depth from 0 to 1 and scales the node by it, jumping to full when pressed and
 * easing back over a tenth of a second.
 */
#include "platform/ui/PressFeedback.h"

#include <utility>

#include "platform/base/Time.h"
#include "platform/scene/Node.h"

namespace ink {
namespace {

constexpr float kReturnSeconds = 0.1f;

}  // namespace

void PressFeedback::Step(Node& node, bool pressed) {
  const bool down = std::exchange(kicked_, false) || pressed;
  Apply(node, down ? 1 : std::max(depth_ - Time::UnscaledDelta() / kReturnSeconds, 0.0f));
}

void PressFeedback::Reset(Node& node) {
  kicked_ = false;
  Apply(node, 0);
}

void PressFeedback::Apply(Node& node, float depth) {
  if (depth == 0 && depth_ == 0) return;
  // A scale other than the last one written came from elsewhere and becomes the new rest scale.
  if (depth_ == 0 || node.Scale() != writtenScale_) restScale_ = node.Scale();
  depth_ = depth;
  writtenScale_ = restScale_ * Lerp(1.0f, pressedScale, depth);
  node.SetScale(writtenScale_);
}

}  // namespace ink
