#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/input/SdlInput.h"
#include "platform/render/SceneRenderer.h"

struct SDL_Window;

namespace ink {

struct Sprite;

/// The window that the running engine is shown in, at the size that `Screen` has when it opens.
class Window {
 public:
  enum class Kind { OnScreen, Offscreen };

  /// Throws, with a message for the player, when there is no display or no graphics device.
  Window(const std::string& title, Kind kind);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The window that shows the game: the one on the screen, or else the offscreen one opened last to
  /// draw it, as when timing frames. Null when the game runs without one.
  static Window* Main();

  /// The scene as it stands, drawn in the open window or else in a hidden one.
  static Bitmap Screenshot();

  /// The picture that the desktop shows for this window.
  void SetIcon(const Sprite& icon);

  /// Passes on what has happened since the last call: input, resizing, focus and closing.
  void PumpEvents();

  /// Draws the scene and shows it at the display's next refresh.
  void Present();

  /// Draws the scene without showing it, and returns when the device has finished: for timing a frame.
  void DrawAndWait();

  /// Draws the scene without showing it, and reads the frame back.
  Bitmap DrawAndRead();

  /// Brings these pages up to date on the device, reading their pictures at once.
  void Upload(std::span<const Texture* const> pages);

  /// Readies what the drawables below `node` draw with, shown or not, for what is soon to be shown, so that
  /// the frame that first shows it need not make every picture at once: each call paints them where and as
  /// large as they lie, and stops once one needs a picture that the device has yet to get, which it makes
  /// then. Call it in each frame until they are shown, which keeps their pictures in use meanwhile: true
  /// once nothing that they draw with waits. Children switched off are passed by. Suits drawables that
  /// draw from what they load, such as scenery. Does nothing without a window.
  static bool Foresee(const Node& node);

  RenderStats Stats() const { return scene_.Stats(); }

 private:
  class Video;

  void MeasureScreen();
  void Draw();
  /// Makes the device free the storage of the textures destroyed since it last did.
  void LetGoOfDestroyed();
  /// Draws the list's first `under` draws, copies what they drew onto `picture`, and draws the rest; false
  /// if the picture could not be taken. What the picture shows is the same, pixel for pixel.
  bool DrawTaking(const DrawList& list, size_t under, const Texture& picture);
  /// The same, but the device draws them onto `picture`, one that it draws on as large as the viewport, and
  /// then draws it in their place, which takes less than reading the window back. Where an edge runs exactly
  /// through the middle of a row of pixels, the picture may smooth it onto the row beside: for what a shade
  /// nearly hides.
  bool DrawOnto(const DrawList& list, size_t under, const Texture& picture);

  std::unique_ptr<Video> video_;
  std::shared_ptr<SDL_Window> window_;
  std::shared_ptr<SDL_Renderer> device_;
  SceneRenderer scene_;
  SdlInput input_;
  /// A pixel that the device draws on, and a picture of one that it draws there, for `LetGoOfDestroyed`.
  /// Both go with the device.
  SDL_Texture* aside_ = nullptr;
  SDL_Texture* dot_ = nullptr;
  std::uint64_t destroyedCopies_ = 0;
  /// The pages that what `Foresee` painted last draws from, and that the device has yet to get.
  std::vector<const Texture*> foreseen_;
};

}  // namespace ink
