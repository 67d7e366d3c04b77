#pragma once

#include "platform/scene/Component.h"
#include "progression/stones/StoneTrade.h"

namespace ink {

class Animator;
class ItemStone;
class Text;

/// The convert dialog's merge and split tabs: the list of the player's stones, and for each trade a bench
/// that shows what goes in and what comes out. Attribute: `baseGem`.
class MergeSplitStone : public Component {
 public:
  void OnShow(bool merge);

  void Load(TemplateReader& reader) override;

 private:
  struct Bench {
    void Load(TemplateReader& reader, const std::string& id);
    void Show(int chosen);
    void Clear();

    StoneTrade trade;
    int tier = StoneTrade::kNoTier;
    Handle<Animator> group;
    Handle<Text> price;
    std::vector<Handle<ItemStone>> inputs;
    std::vector<Handle<ItemStone>> results;
  };

  void OnCreate() override;
  void OnEnable() override { OnRefreshStone(); }

  void OnRefreshStone() const;
  void OnSelectStone(int id);
  void MarkTier(int id) const;
  void Trade();
  void AfterTrade();
  Bench& Shown() { return isMerge ? merge_ : split_; }

  bool isMerge = false;
  std::vector<Handle<ItemStone>> itemStones;
  Bench merge_{.trade = kMergeStones};
  Bench split_{.trade = kSplitStone};
};

}  // namespace ink
