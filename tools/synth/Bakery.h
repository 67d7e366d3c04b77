#pragma once

#include <filesystem>

#include "synth/RecipeBook.h"

namespace ink::synth {

/// Brings `folder` in line with the book, on every core: bakes the clips whose recipes changed, and removes
/// those that have none. Answers with the number baked. A clip that comes out silent, far from its loudness
/// or with a click in its loop throws `ContentError`. "levels.txt" in the folder lists what was measured.
int Bake(const RecipeBook& book, const std::filesystem::path& folder);

}  // namespace ink::synth
