/*
 * Turns a template element's attributes into a node's anchors, pivot, size, position and the rest.
 * Text is parsed into Anchors and Margin first, and ReadNodeAttributes then combines them, because
 * a margin affects both size and position on the axes that stretch.
 */
#include "platform/scene/NodeAttributes.h"

#include <glm/vector_relational.hpp>

#include "platform/base/Element.h"
#include "platform/scene/Node.h"

namespace ink {
namespace {

struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
  Vec2 pivot{0.5f};

  // Moving the pivot along with the anchors makes position 0 lie flush with the parent's edge.
  void Pin(int axis, float at) { min[axis] = max[axis] = pivot[axis] = at; }
  void Stretch(int axis) {
    min[axis] = 0;
    max[axis] = 1;
  }
};

bool ApplyWord(std::string_view word, Anchors& anchors) {
  if (word == "left" || word == "right") {
    anchors.Pin(0, word == "right");
  } else if (word == "bottom" || word == "top") {
    anchors.Pin(1, word == "top");
  } else if (word == "wide" || word == "tall" || word == "stretch") {
    if (word != "tall") anchors.Stretch(0);
    if (word != "wide") anchors.Stretch(1);
  } else {
    // "center" is valid but changes nothing, as the defaults are centred already.
    return word == "center";
  }
  return true;
}

bool FromText(std::string_view text, Anchors& anchors) {
  if (std::vector<float> numbers; ink::FromText(text, numbers)) {
    if (numbers.size() != 2 && numbers.size() != 4) return false;
    anchors.min = {numbers[0], numbers[1]};
    // With two numbers these are the same pair again, so the anchors coincide in a point. The
    // pivot is left alone.
    anchors.max = {numbers[numbers.size() - 2], numbers.back()};
    return true;
  }
  // Words start afresh, dropping the stretch that a margin may have set.
  anchors = {};
  return std::ranges::all_of(Split(text, " -"),
                             [&](std::string_view word) { return ApplyWord(word, anchors); });
}

struct Margin {
  Vec2 leftBottom{0};
  Vec2 rightTop{0};
};

/// "all", "x y" or "left top right bottom".
bool FromText(std::string_view text, Margin& margin) {
  std::vector<float> numbers;
  if (!ink::FromText(text, numbers) || numbers.empty() || numbers.size() == 3 || numbers.size() > 4)
    return false;
  // Missing sides wrap round: for "x y", right (2) takes x and bottom (3) takes y. Three numbers
  // would pair wrongly and are refused above.
  const auto side = [&](size_t index) { return numbers[index % numbers.size()]; };
  margin = {{side(0), side(3)}, {side(2), side(1)}};
  return true;
}

}  // namespace

void ReadNodeAttributes(const Element& element, Node& node) {
  Margin margin;
  Anchors anchors;
  // The order sets precedence: a margin implies stretching, `anchor` overrides that, and `pivot`
  // overrides the pivot from either.
  if (element.Read("margin", margin)) ApplyWord("stretch", anchors);
  element.Read("anchor", anchors);
  element.Read("pivot", anchors.pivot);

  // 1 on an axis that stretches and 0 elsewhere, so margins count only where the anchors differ.
  const Vec2 stretches(glm::notEqual(anchors.min, anchors.max));
  const Vec2 inset = (margin.leftBottom + margin.rightTop) * stretches;
  node.SetAnchors(anchors.min, anchors.max);
  node.SetPivot(anchors.pivot);
  node.SetSizeDelta(element.Get("size", Vec2(0)) - inset);
  // In a parent 200 wide, margins of 10 left and 30 right with pivot 0.5 give a size delta of -40
  // and a position of 10 - 20 = -10. The node then spans -90 to 70 within -100 to 100.
  node.SetPosition(element.Get("pos", Vec2(0)) + margin.leftBottom * stretches - inset * anchors.pivot);
  node.SetRotation(element.Get("rot", 0.0f));
  node.SetScale(element.Get("scale", Vec2(1)));
  node.SetOpacity(element.Get("opacity", 1.0f));
  element.Read("tag", node.tag);
  element.Read("layer", node.layer);
}

}  // namespace ink
