#pragma once

#include <vector>

#include "core/config/ConfigStarReward.h"
#include "core/save/RewardStarData.h"
#include "platform/scene/Component.h"

namespace ink {

class Button;
class CellRewardStar;
class ScrollView;
class Text;

/// The panel of a chapter's star track on the campaign map. Each cell pays gems once for free, and once more
/// to a player who has taken the chapter's premium offer.
class RewardStar : public Component {
 public:
  void Open(int chapter);
  void Close();

  void Load(TemplateReader& reader) override;

  /// A reward has been taken.
  Event<> onClaimed;

 private:
  RewardStarData& Track() const;
  const std::vector<ConfigStarReward::Cell>& Cells() const;
  void SetUp();
  void Redraw() const;
  void OnClaimFree(int id);
  void OnCollect(int id);
  void Pay(int gems);
  void UnlockEspen() { OnBuyComplete(true); }
  void OnBuyComplete(bool success);

  int idMap = 0;
  std::vector<Handle<CellRewardStar>> CellReward;
  Handle<ScrollView> scroll_;
  Handle<Text> stars_;
  Handle<Text> chapter_;
  Handle<Text> txtBuyIap;
  Handle<Button> btnBuyIap;
};

}  // namespace ink
