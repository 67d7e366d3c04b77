#pragma once

#include <string>

/// The packs that are taken once, whether in the shop or from an offer's own dialog.
namespace ink::OncePacks {

bool IsGemPackTaken();
void MarkGemPackTaken();

bool AreAdsRemoved();
void MarkAdsRemoved();

/// Chapters count from 0.
bool IsChapterPackTaken(int chapter);
void MarkChapterPackTaken(int chapter);
/// The key of the text of its price.
std::string ChapterPackPrice(int chapter);
/// The sprite of the scenery that it is shown before.
std::string ChapterPackScene(int chapter);

}  // namespace ink::OncePacks
