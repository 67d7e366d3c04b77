#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/Texture.h"

namespace ink::Png {

/// Empty when the file is missing or is no PNG. Several threads may load at once once `Prepare` has been
/// called on one of them.
std::optional<Bitmap> Load(const std::filesystem::path& file);
/// Sets up the decoder.
void Prepare();

/// Writes the colours alone, as an opaque picture. Throws when the file cannot be written.
void Save(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace ink::Png
