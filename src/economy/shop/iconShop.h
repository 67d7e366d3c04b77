#pragma once

#include <functional>

#include "core/heroes/ERank.h"
#include "core/save/ShopFragmentData.h"
#include "platform/scene/Component.h"

namespace ink {

class Button;
class FragmentBar;
class GreyGroup;
class Image;
class ItemSlot;
class Text;

/// What a cell of the fragment shop is paid with.
enum class CellPrice { Video, Coins, Gems };

/// For one fragment of a hero of this rank; a video counts as 0.
constexpr int FragmentPrice(CellPrice kind, ERank rank) {
  constexpr int kCoinsARank = 2500;
  constexpr int kGemsARank = 25;
  if (kind == CellPrice::Video) return 0;
  return RankValue(rank) * (kind == CellPrice::Coins ? kCoinsARank : kGemsARank);
}

/// One cell of the fragment shop: it sells one fragment of one hero, once.
class iconShop : public Component {
 public:
  /// `onBuy` is told the cell's index when it has been bought.
  void OnShow(int shopId, const ShopFragmentNote& fragmentNote, std::function<void(int)> onBuy,
              CellPrice SetCell);

  void Load(TemplateReader& reader) override;

 private:
  void Setupshop() const;
  void OnClaim();
  void HandOver() const;

  Handle<Image> bgCell;
  Handle<ItemSlot> card_;
  Handle<GreyGroup> grayBtn;
  Handle<Image> imgRank;
  Handle<FragmentBar> progress_;
  Handle<Button> BtnBuy;
  Handle<Image> imgIconBuy;
  Handle<Text> txtPrice;
  Handle<Node> soudOut;

  int shopId_ = 0;
  int hero_ = 0;
  int price_ = 0;
  CellPrice setcell = CellPrice::Video;
  std::function<void(int)> onBuy_;
};

}  // namespace ink
