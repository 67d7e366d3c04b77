/*
 * Sizes groups of child nodes and moves the children into place at the end of a frame. A rebuild
 * works from the inside out: nested groups settle, the subclass measures the children that take
 * part, the group's own node is resized on its fitted sides, and the subclass arranges the
 * children in a block aligned inside the padding. Measuring and arranging must pass over the same
 * children with the same boxes, or the block would not match the slots.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/base/Global.h"
#include "platform/scene/SceneTree.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

constexpr int kAlignColumns = 3;
/// Moves smaller than this are rounding noise, and would only make every transform below stale.
constexpr float kSmallestMove = 0.01f;

/// The box of `size` that `alignment` puts inside `room`.
Rect Aligned(const Rect& room, Vec2 size, Vec2 alignment) {
  // Content larger than the room makes the spare room negative and spills over: 140 in a room of
  // 100, at alignment 0.5, starts at -20.
  const Vec2 min = room.min + (room.Size() - size) * alignment;
  return {min, min + size};
}

}  // namespace

INK_COMPONENT(HorizontalLayout);
INK_COMPONENT(VerticalLayout);
INK_COMPONENT(GridLayout);
INK_COMPONENT(IgnoreLayout);

bool FromText(std::string_view text, Insets& value) {
  std::vector<float> sides;
  if (!FromText(text, sides)) return false;
  const size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) return false;
  // The list repeats by modulo: "10 20" gives left 10, top 20, right 10, bottom 20. The check
  // above also keeps the count from being zero here.
  value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
  return true;
}

void LayoutGroup::Rebuild() {
  Node& node = GetNode();
  // Inner groups go first, because fitting changes their size, which the measurement below reads.
  for (const auto& child : node.Children()) {
    LayoutGroup* inner = child->ActiveSelf() ? child->Get<LayoutGroup>() : nullptr;
    if (inner && inner->Enabled()) inner->Rebuild();
  }

  const Vec2 needed = Measure();
  const Vec2 low(padding.left, padding.bottom);
  const Vec2 high(padding.right, padding.top);
  if (fitWidth || fitHeight) {
    // A difference, not a size, so that it can be added to the size delta whatever the anchors
    // contribute: content of 200 with padding 10 and 10 in a node of 150 adds 70.
    const Vec2 change = needed + low + high - node.Size();
    const Vec2 fitted(fitWidth ? change.x : 0, fitHeight ? change.y : 0);
    if (glm::length(fitted) > kSmallestMove) node.SetSizeDelta(node.SizeDelta() + fitted);
  }
  // Read after the resize, so that the children are placed in the new box.
  const Rect rect = node.LocalRect();
  Arrange(Aligned({rect.min + low, rect.max - high}, needed, Alignment()));
}

void LayoutGroup::Load(TemplateReader& reader) {
  reader.Read("spacing", spacing);
  reader.Read("padding", padding);
  reader.Read("align", align);
  reader.Read("useScale", useScale);
  const Node& node = GetNode();
  const Vec2 span = node.AnchorMax() - node.AnchorMin();
  // Decided once, at load, since the first rebuild gives a fitted side a size that is no longer
  // zero.
  fitWidth = span.x == 0 && node.SizeDelta().x == 0;
  fitHeight = span.y == 0 && node.SizeDelta().y == 0;
}

// A child that goes at the end of this frame would leave a gap in the picture that follows.
bool LayoutGroup::TakesPart(const Node& child) {
  return child.ActiveSelf() && !child.Get<IgnoreLayout>() && !Global<SceneTree>().IsDoomed(child);
}

Rect LayoutGroup::BoxOf(const Node& child) const {
  Rect box = child.LocalRect();
  if (const Text* text = box.IsEmpty() ? child.Get<Text>() : nullptr) {
    const Rect letters = text->Bounds();
    for (const int axis : {0, 1}) {
      if (box.Size()[axis] > 0) continue;
      box.min[axis] = letters.min[axis];
      box.max[axis] = letters.max[axis];
    }
  }
  return useScale ? Affine::From(Vec2(0), 0, child.Scale()).Bounds(box) : box;
}

void LayoutGroup::Place(Node& child, const Rect& slot, Vec2 alignment) const {
  const Rect box = BoxOf(child);
  // The box lies about the child's origin, so its `min` is taken off to find where the origin
  // belongs. In a slot from 0 to 100, a box from -20 to 20 at alignment 0.5 wants its origin at
  // 50; a child at 45 moves by 5.
  const Vec2 move = Aligned(slot, box.Size(), alignment).min - box.min - child.LocalTransform().origin;
  if (glm::length(move) > kSmallestMove) child.SetPosition(child.Position() + move);
}

Vec2 LayoutGroup::Alignment() const {
  // Relies on the enum's order, row by row from the top left. Rows count downwards but y points
  // up, hence the flip: `TopRight` is 2 and gives (1, 1).
  const int index = static_cast<int>(align);
  return Vec2(index % kAlignColumns, 2 - index / kAlignColumns) / 2.0f;
}

// A group directly inside another is rebuilt by that one, which needs its size first.
void LayoutGroup::LateUpdate() {
  const Node* parent = GetNode().Parent();
  const LayoutGroup* outer = parent ? parent->Get<LayoutGroup>() : nullptr;
  if (!outer || !outer->Enabled()) Rebuild();
}

Vec2 LinearLayout::Measure() const {
  const int across = 1 - axis_;
  Vec2 needed(0);
  float gap = 0;
  for (const auto& child : GetNode().Children()) {
    if (!TakesPart(*child)) continue;
    const Vec2 size = BoxOf(*child).Size();
    // The gap is still zero at the first child, so spacing falls only between children: three of
    // 50 with spacing 10 need 170.
    needed[axis_] += gap + size[axis_];
    // A child that stretches with a fitted group cannot also size it: the two would grow without end.
    const bool follows =
        child->AnchorMin()[across] != child->AnchorMax()[across] && (across == 0 ? fitWidth : fitHeight);
    if (!follows) needed[across] = std::max(needed[across], size[across]);
    gap = spacing[axis_];
  }
  return needed;
}

void LinearLayout::Arrange(const Rect& block) const {
  Rect slot = block;
  float used = 0;
  for (const auto& child : GetNode().Children()) {
    if (!TakesPart(*child)) continue;
    const float length = BoxOf(*child).Size()[axis_];
    // Columns fill downwards from the top: in a block that ends at 100, lengths 30 and 20 with
    // spacing 10 take 70 to 100 and 40 to 60.
    slot.min[axis_] = axis_ == 0 ? block.min.x + used : block.max.y - used - length;
    slot.max[axis_] = slot.min[axis_] + length;
    Place(*child, slot, Alignment());
    used += length + spacing[axis_];
  }
}

void GridLayout::Load(TemplateReader& reader) {
  LayoutGroup::Load(reader);
  reader.Require("cell", cell);
  const bool hasRows = reader.Read("rows", rows);
  // Equal answers mean that both attributes were given or neither.
  if (hasRows == reader.Read("columns", columns) || (hasRows ? rows : columns) < 1) {
    reader.Fail("needs either \"columns\" or \"rows\", of at least 1");
  }
}

Vec2 GridLayout::Measure() const {
  const auto count = static_cast<int>(
      std::ranges::count_if(GetNode().Children(), [](const auto& child) { return TakesPart(*child); }));
  // Without this, an empty grid would measure minus one spacing.
  if (count == 0) return Vec2(0);
  const int lineLength = rows > 0 ? rows : columns;
  const int longest = std::min(count, lineLength);
  // Rounds up, so 7 children in lines of 3 make 3 lines.
  const int lines = (count + lineLength - 1) / lineLength;
  return (rows > 0 ? Vec2(lines, longest) : Vec2(longest, lines)) * (cell + spacing) - spacing;
}

void GridLayout::Arrange(const Rect& block) const {
  const Vec2 first(block.min.x + cell.x / 2, block.max.y - cell.y / 2);
  int index = 0;
  for (const auto& child : GetNode().Children()) {
    if (!TakesPart(*child)) continue;
    // With 3 columns, index 5 steps to (2, -1); with 3 rows, to (1, -2).
    const Vec2 step =
        rows > 0 ? Vec2(index / rows, -(index % rows)) : Vec2(index % columns, -(index / columns));
    Place(*child, Rect::FromCenter(first + step * (cell + spacing), cell), Vec2(0.5f));
    ++index;
  }
}

}  // namespace ink
