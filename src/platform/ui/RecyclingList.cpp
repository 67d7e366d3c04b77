/*
 * Shows a long list through a small ring of row nodes. The scroll offset gives the first row in
 * view, and a slot moves and refills its node only when the index that falls to it changes. The
 * first node is built while measuring, because its length sets the spacing of all rows.
 */
#include "platform/ui/RecyclingList.h"

#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(RecyclingList);

void RecyclingList::SetRows(int count, Filler fill) {
  count_ = std::max(count, 0);
  fill_ = std::move(fill);
  Reload();
}

void RecyclingList::Reload() {
  // Forgetting the indices makes `Assign` treat every slot as changed, so rows in view are filled
  // again.
  for (Slot& slot : slots_) slot.index = kNoRow;
  SetOffset(Offset());
  OnScrolled();
}

void RecyclingList::RevealRow(int index, bool animated) {
  SetOffset(static_cast<float>(index) * Pitch() + (rowLength_ - WindowLength()) / 2, animated);
  OnScrolled();
}

void RecyclingList::Load(TemplateReader& reader) {
  if (GetNode().ChildCount() > 0) reader.Fail("takes no children: it makes its rows from \"row\"");
  Node::Create("rows", &GetNode());
  ScrollView::Load(reader);
  SpanWindow();

  reader.Require("row", row_);
  if (!row_) reader.Fail("\"row\" must name a template");
  reader.Read("spacing", spacing_);
}

ScrollView::Extent RecyclingList::Measure() {
  if (slots_.empty() && count_ > 0) AddSlot();
  // No spacing follows the last row: ten rows of 50 with spacing 10 in a window of 300 leave a
  // range of 290.
  return {0, static_cast<float>(count_) * Pitch() - spacing_ - WindowLength()};
}

void RecyclingList::OnScrolled() {
  if (slots_.empty()) return;
  // One more than fills the window, for rows cut at both ends: 300 at a pitch of 60 needs 6.
  const int needed = std::min(count_, static_cast<int>(std::ceil(WindowLength() / Pitch())) + 1);
  while (std::ssize(slots_) < needed) AddSlot();

  // Row i always lives in slot i mod n, so a row that stays in view is left alone.
  const int first = std::max(static_cast<int>(Offset() / Pitch()), 0);
  for (int index = first; index < first + std::ssize(slots_); ++index) {
    Assign(slots_[static_cast<size_t>(index) % slots_.size()], index);
  }
}

void RecyclingList::AddSlot() {
  Node& node = row_->InstantiateInactive(&Content());
  rowLength_ = Length(node.LocalRect());
  if (rowLength_ <= 0) row_->Root().Fail("a list's row needs a size");
  slots_.push_back({node});
}

void RecyclingList::Assign(Slot& slot, int index) {
  if (std::exchange(slot.index, index) == index) return;
  Node& row = *slot.node;
  row.SetActive(index < count_);
  if (index >= count_) return;
  const float move = static_cast<float>(index) * Pitch() + rowLength_ / 2 - MiddleOf(row);
  row.SetPosition(row.Position() + Forward() * move);
  fill_(row, index);
}

}  // namespace ink
