#pragma once

namespace ink {

/// For the carousel, `DialogIndex::PackCombo`.
struct PopupComboParams {
  /// The page to open on; below 0 the carousel chooses.
  int id = -1;
};

/// For `DialogIndex::PopupPackChap1`.
struct PopupPackChapterParams {
  int chapter = 0;  ///< Counted from 0.
};

/// For `DialogIndex::PopupCardHeroSale`.
struct PopupCardHeroSaleParams {
  int ID = 0;
};

}  // namespace ink
