/*
 * Remembers in Prefs which one-time packs are taken, and builds the text and sprite keys for
 * chapter packs, so that every caller agrees on the same keys.
 */
#include "economy/offers/OncePacks.h"

#include <fmt/core.h>

#include "core/config/ChapterStage.h"
#include "economy/grants/BuyPackDialogParams.h"
#include "platform/system/Prefs.h"

namespace ink::OncePacks {
namespace {

constexpr char kGemPackKey[] = "OnBuyPackGem";
/// Takes the gem pack out of the draw of `RandomPicks::RandomSalePack`.
constexpr char kGemPackSaleKey[] = "PopupPackMoney";
constexpr char kNoAdsKey[] = "OnBuyPackRemoveAds";

// Chapter 0 is stored under "buy_pack_chap0"; changing the format would forget the packs already
// taken.
std::string ChapterKey(int chapter) { return fmt::format("buy_pack_chap{}", chapter); }

}  // namespace

bool IsGemPackTaken() { return Prefs::GetInt(kGemPackKey) == 1; }

// Sets both keys, because IsGemPackTaken reads only the first and the sale draw goes by the
// second.
void MarkGemPackTaken() {
  Prefs::SetInt(kGemPackKey, 1);
  Prefs::SetInt(kGemPackSaleKey, 1);
}

bool AreAdsRemoved() { return Prefs::GetInt(kNoAdsKey) == 1; }

void MarkAdsRemoved() { Prefs::SetInt(kNoAdsKey, 1); }

bool IsChapterPackTaken(int chapter) { return Prefs::GetInt(ChapterKey(chapter)) != 0; }

void MarkChapterPackTaken(int chapter) { Prefs::SetInt(ChapterKey(chapter), 1); }

std::string ChapterPackPrice(int chapter) {
  // Sizes count from 0 and the text keys from 1, so size 0 gives "Price.ChapterPack1".
  return fmt::format("Price.ChapterPack{}", BuyPackDialogParams::SizeOfChapterPack(chapter) + 1);
}

std::string ChapterPackScene(int chapter) { return fmt::format("scene{}/view", StageOfChapter(chapter)); }

}  // namespace ink::OncePacks
