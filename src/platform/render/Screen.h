#pragma once

#include "platform/base/Math.h"

/// The size of the window and how canvas units map onto it. Pixels count from the window's top left,
/// y down; canvas units from its middle, y up. Works without a window, at 1280x720 until told otherwise.
namespace ink::Screen {

/// The least that a canvas measures; it grows in one direction to fit the window's proportions.
inline constexpr Vec2 kReferenceSize{1280, 720};

Vec2 PixelSize();
void SetPixelSize(int width, int height);

/// The pixels that the game fills: the whole window from 4:3 to 21:9, between black bars beyond that.
Rect Viewport();
/// Width over height of the viewport.
float Aspect();

Vec2 CanvasSize();
float PixelsPerCanvasUnit();
Affine CanvasToPixels();
Vec2 CanvasToPixel(Vec2 point);
Vec2 PixelToCanvas(Vec2 pixel);

}  // namespace ink::Screen
