#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/Texture.h"

namespace ink::Png {

/// Empty when the file is missing or is no PNG.
std::optional<Bitmap> Load(const std::filesystem::path& file);

/// Writes the colours alone, as an opaque picture. Throws when the file cannot be written.
void Save(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace ink::Png
