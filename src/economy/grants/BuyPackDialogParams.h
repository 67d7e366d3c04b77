#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/grants/Item.h"

namespace ink {

/// One entry of a pack: an `Item`, or one of the two perks that only packs hold.
struct PackData {
  INK_MEMBER_ENUM(Kind, COIN, GEM, COMMON_KEY, EPIC_KEY, REMOVE_ADS, FREE_REVIVAL, STONE, HERO, TICKET_SPIN);

  /// Empty for a perk.
  std::optional<Item> AsItem() const;

  /// Credits it now.
  void Grant(const std::string& location) const;

  bool operator==(const PackData&) const = default;

  Kind item = Kind::COIN;
  int value = 0;
  int id = 0;  ///< The hero, or the stone's tier.
};

/// What each pack holds, for the pack dialog, which grants it:
///
///     DialogManager::Show(DialogIndex::PopupBuyPacks, BuyPackDialogParams::OnGetPackGem("TabPacks"));
struct BuyPackDialogParams {
  using Ids = std::vector<int>;

  static BuyPackDialogParams OnGetStarterPack(std::string location);
  static BuyPackDialogParams OnGetPack10(std::string location);
  static BuyPackDialogParams OnGetPackGem(std::string location);
  static BuyPackDialogParams OnGetPackRemoveAds(std::string location, bool isHasGem);
  static BuyPackDialogParams OnPackDruskFragment(std::string location);
  static BuyPackDialogParams OnPackPelgrinFragment(std::string location);
  static BuyPackDialogParams OnFragment(std::string location, const Ids& listHero);
  static BuyPackDialogParams OnBuyFragment(std::string location, const Ids& listIDHero, int value_fragment);
  static BuyPackDialogParams OnBuyFragmentAndGem(std::string location, const Ids& listIDHero, int value_gem,
                                                 int value_fragment);
  static BuyPackDialogParams OnGetValue(std::string location, int gem, int coin);
  /// `values[i]` stones of tier `ids[i]`.
  static BuyPackDialogParams OnGetValueScroll(std::string location, const Ids& ids,
                                              const std::vector<int>& values);
  /// The pack of a chapter, counted from 0.
  static BuyPackDialogParams OnGetPackKey(std::string location, int chapter);

  /// Which of the five sizes, from 0, a chapter's pack has. The late chapters share the largest.
  static int SizeOfChapterPack(int chapter);

  /// Credits all of it now, without the dialog.
  void Grant() const;

  /// In the order in which they are shown and granted.
  std::vector<PackData> listData;
  std::string location;
};

}  // namespace ink
