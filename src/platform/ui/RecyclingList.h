#pragma once

#include <functional>
#include <vector>

#include "platform/ui/ScrollView.h"

namespace ink {

class Template;

/// A scroll view of any number of equal rows, which builds only as many as fit its window and fills them
/// anew as they come into view. Attributes: `row` (a template, whose root gives the size), `spacing`.
///
///     list->SetRows(count, [this](Node& row, int index) { row.Get<ScoreRow>()->Show(scores[index]); });
class RecyclingList : public ScrollView {
 public:
  using Filler = std::function<void(Node& row, int index)>;

  /// Keeps the offset, as far as the new count allows. `fill` is kept: what it captures must live as long.
  void SetRows(int count, Filler fill);
  /// Fills the rows in view again.
  void Reload();
  void RevealRow(int index, bool animated = false);

  void Load(TemplateReader& reader) override;

 private:
  static constexpr int kNoRow = -1;

  struct Slot {
    Handle<Node> node;
    int index = kNoRow;
  };

  Extent Measure() override;
  void OnScrolled() override;
  void AddSlot();
  void Assign(Slot& slot, int index);
  float Pitch() const { return rowLength_ + spacing_; }

  const Template* row_ = nullptr;
  float spacing_ = 0;
  float rowLength_ = 0;
  int count_ = 0;
  Filler fill_;
  std::vector<Slot> slots_;
};

}  // namespace ink
