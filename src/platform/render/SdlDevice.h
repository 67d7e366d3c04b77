#pragma once

#include <cstddef>
#include <memory>

struct SDL_Renderer;

namespace ink {

class DrawList;

/// Sends the batches of a draw list to the device, onto whatever it is drawing on now.
void Submit(const DrawList& list, const std::shared_ptr<SDL_Renderer>& device);
/// Only the draws from `first` to `end`.
void Submit(const DrawList& list, const std::shared_ptr<SDL_Renderer>& device, size_t first, size_t end);

}  // namespace ink
