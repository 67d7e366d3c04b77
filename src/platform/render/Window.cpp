#include "platform/render/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/base/Global.h"
#include "platform/base/Memory.h"
#include "platform/render/Pictures.h"
#include "platform/render/Png.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlBlend.h"
#include "platform/render/SdlDevice.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpritePages.h"

namespace ink {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
/// The different pages whose new pictures are read together, at most.
constexpr size_t kReadAheadPages = 64;

struct Windows {
  Window* onScreen = nullptr;
  /// In the order they were opened.
  std::vector<Window*> offscreen;
  std::unique_ptr<Window> hidden;
};

[[noreturn]] void Fail(const std::string& message) {
  throw std::runtime_error(message + " (" + SDL_GetError() + ")");
}

SDL_Rect ToSdl(const Rect& rect) {
  return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.Width()),
          static_cast<int>(rect.Height())};
}

void Clear(SDL_Renderer* device, Color background) {
  const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); };
  const Rect viewport = Screen::Viewport();
  const bool hasBars = viewport.Size() != Screen::PixelSize();
  SDL_RenderSetClipRect(device, nullptr);
  if (hasBars) {
    SDL_SetRenderDrawColor(device, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device);
  }
  const SDL_Rect picture = ToSdl(viewport);
  SDL_SetRenderDrawColor(device, byte(background.r), byte(background.g), byte(background.b),
                         SDL_ALPHA_OPAQUE);
  hasBars ? SDL_RenderFillRect(device, &picture) : SDL_RenderClear(device);
}

/// The desktop takes colours that are not multiplied by their alpha.
void Unpremultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 0) continue;
    for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<Uint8>(std::min(SDL_ALPHA_OPAQUE, *channel * SDL_ALPHA_OPAQUE / pixel.a));
    }
  }
}

/// Has the device start filling the pixels of what it has been given. A software OpenGL device sets up the
/// triangles of each call on the thread that makes it, but fills their pixels on threads of its own only once
/// it is flushed or waited for.
void StartDrawing(const std::shared_ptr<SDL_Renderer>& device) {
  SDL_RenderFlush(device.get());
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(device.get(), &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
    return;
  // Looked up each time: the library moves when the video starts again.
  using Flush = void(APIENTRY*)();
  if (const auto flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"))) flush();
}

}  // namespace

void Submit(const DrawList& list, const std::shared_ptr<SDL_Renderer>& device) {
  Submit(list, device, 0, list.Draws().size());
}

void Submit(const DrawList& list, const std::shared_ptr<SDL_Renderer>& device, size_t first, size_t end) {
  const std::span<const DrawList::Draw> draws = std::span(list.Draws()).subspan(first, end - first);
  // Changing a texture that the device is drawing with makes it finish what it has been given first, so
  // every page is brought up to date before the first triangle.
  std::array<const Texture*, kReadAheadPages> pages{};
  size_t count = 0;
  for (const DrawList::Draw& draw : draws) {
    if (count == pages.size()) break;
    // A screen draws from a few pages many times over, and the new ones often come last, over the rest.
    const auto known = pages.begin() + std::ptrdiff_t(count);
    if (draw.texture && std::find(pages.begin(), known, draw.texture) == known) pages[count++] = draw.texture;
  }
  Texture::ReadAhead(std::span(pages).first(count), device);
  for (const DrawList::Draw& draw : draws) {
    if (draw.texture) draw.texture->Upload(device);
  }
  constexpr int kStride = sizeof(DrawList::Point);
  // Plain triangles take the device's blend mode, which opaque ones can do without.
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(device.get(), &blend);
  bool isBlending = true;
  for (size_t i = first; i < end; ++i) {
    // The device fills what came before while the rest is set up.
    if (i == list.DrawsBeforeStart() && i > first) StartDrawing(device);
    const DrawList::Draw& draw = list.Draws()[i];
    const SDL_Rect clip = ToSdl(draw.clip);
    SDL_RenderSetClipRect(device.get(), &clip);
    if (!draw.texture && draw.isOpaque == isBlending) {
      isBlending = !draw.isOpaque;
      SDL_SetRenderDrawBlendMode(device.get(), isBlending ? blend : SDL_BLENDMODE_NONE);
    }
    const DrawList::Point& lead = list.points[draw.firstPoint];
    const std::span<const int> indices = draw.Indices();
    SDL_RenderGeometryRaw(device.get(), draw.texture ? draw.texture->Upload(device) : nullptr,
                          &lead.position.x, kStride, reinterpret_cast<const SDL_Color*>(&lead.color), kStride,
                          &lead.uv.x, kStride, static_cast<int>(draw.points), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
  }
  SDL_SetRenderDrawBlendMode(device.get(), blend);
}

/// Keeps SDL's video running.
class Window::Video {
 public:
  explicit Video(Kind kind) {
    const bool hidden = kind == Kind::Offscreen;
    // Left to itself, SDL falls back to drivers that show nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hidden ? "offscreen" : "x11,wayland",
                            hidden ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // Before the device starts its drawing threads.
    Memory::ShareHeaps();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display was found to open a window on");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Window::Window(const std::string& title, Kind kind) : video_(std::make_unique<Video>(kind)) {
  const bool shown = kind == Kind::OnScreen;
  const SDL_Rect size = ToSdl({{0, 0}, Screen::PixelSize()});
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                       SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0));
  if (!window) Fail("The window could not be opened");
  window_.reset(window, SDL_DestroyWindow);

  SDL_Renderer* device =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (shown ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!device) Fail("No OpenGL device was found to draw with");
  device_.reset(device, SDL_DestroyRenderer);
  SDL_SetRenderDrawBlendMode(device, PremultipliedBlend());
  if (!shown) {
    Global<Windows>().offscreen.push_back(this);
    return;
  }

  SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
  MeasureScreen();
  Global<Windows>().onScreen = this;
}

Window::~Window() {
  Windows* windows = ExistingGlobal<Windows>();
  if (!windows) return;
  if (windows->onScreen == this) windows->onScreen = nullptr;
  std::erase(windows->offscreen, this);
}

Window* Window::Main() {
  Windows& windows = Global<Windows>();
  if (windows.onScreen) return windows.onScreen;
  const auto drawn = std::ranges::find_if(windows.offscreen.rbegin(), windows.offscreen.rend(),
                                          [&](const Window* each) { return each != windows.hidden.get(); });
  return drawn == windows.offscreen.rend() ? nullptr : *drawn;
}

Bitmap Window::Screenshot() {
  Windows& windows = Global<Windows>();
  if (windows.onScreen) return windows.onScreen->DrawAndRead();
  int width = 0, height = 0;
  if (windows.hidden) SDL_GetWindowSize(windows.hidden->window_.get(), &width, &height);
  if (Vec2(width, height) != Screen::PixelSize()) {
    windows.hidden.reset();
    windows.hidden = std::make_unique<Window>("", Kind::Offscreen);
  }
  return windows.hidden->DrawAndRead();
}

void Window::SetIcon(const Sprite& icon) {
  std::optional<Bitmap> bitmap = Png::Load(icon.images.front().file);
  if (!bitmap) return;
  Unpremultiply(*bitmap);
  constexpr int kBytes = sizeof(Pixel);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap->pixels.data(), bitmap->width, bitmap->height,
                                         kBytes * CHAR_BIT, bitmap->width * kBytes, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::PumpEvents() {
  SDL_PumpEvents();
  MeasureScreen();
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Vec2 size(width, height);
  const SdlInput::Viewport viewport{size, {{0, 0}, size}, Screen::PixelSize()};

  Engine& engine = Engine::Current();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    input_.Translate(event, viewport);
    if (event.type == SDL_QUIT) engine.RequestQuit();
    if (event.type != SDL_WINDOWEVENT) continue;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.focusChanged.Raise(true);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.focusChanged.Raise(false);
  }
  input_.SyncKeyboard();
}

void Window::Present() {
  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
  Draw();
  SDL_RenderPresent(device_.get());
}

void Window::DrawAndWait() {
  Draw();
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(device_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

void Window::Upload(std::span<const Texture* const> pages) {
  Texture::ReadAhead(pages, device_);
  for (const Texture* page : pages) page->Upload(device_);
}

bool Window::Foresee(const Node& node) {
  Window* window = Main();
  if (!window) return true;
  std::vector<const Texture*>& pending = window->foreseen_;
  return window->scene_.PaintAside(node, [&](const DrawList& list) {
    pending.clear();
    for (const DrawList::Batch& batch : list.batches) {
      const Texture* page = batch.texture;
      if (page && page->IsPending() && std::ranges::find(pending, page) == pending.end())
        pending.push_back(page);
    }
    window->Upload(pending);
    return pending.empty();
  });
}

void Window::MeasureScreen() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(device_.get(), &width, &height);
  Screen::SetPixelSize(width, height);
}

void Window::LetGoOfDestroyed() {
  destroyedCopies_ = Texture::CopiesDestroyed();
  // The software device can keep a destroyed texture's storage, a large picture's 12 MB, until it has drawn
  // on another target and finished: drawing on the window alone, frame after frame, need not free it. So
  // after textures go, a dot is drawn aside and read back.
  if (!aside_)
    aside_ = SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1);
  if (!dot_) {
    dot_ = SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Pixel clear;
    if (dot_) SDL_UpdateTexture(dot_, nullptr, &clear, sizeof(clear));
  }
  if (!aside_ || !dot_) return;
  SDL_Texture* const before = SDL_GetRenderTarget(device_.get());
  SDL_SetRenderTarget(device_.get(), aside_);
  SDL_RenderCopy(device_.get(), dot_, nullptr, nullptr);
  const SDL_Rect one{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(device_.get(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
  SDL_SetRenderTarget(device_.get(), before);
#if defined(__GLIBC__)
  // The storage just freed, and what the screens and fights before it left free, would otherwise stay with
  // the process: the C library hands back only what lies at the end of its heap.
  malloc_trim(0);
#endif
}

void Window::Draw() {
  Global<SpritePages>().Trim();
  if (Texture::CopiesDestroyed() != destroyedCopies_) LetGoOfDestroyed();
  const DrawList& list = scene_.Paint();
  // Whatever the frame placed reaches the device now, with its files read together, even what an opaque
  // picture hides, as a cover hides the screen that it opens on: the frame that shows it need not wait.
  Upload(Global<SpritePages>().Pending());
  Clear(device_.get(), list.background);
  // What was recorded for the pictures' places is drawn onto their page in this frame, even when nothing
  // shown draws from it, as when an opaque panel hides it: the recipes name pages that may be packed again
  // before the next frame.
  if (const Pictures* pictures = ExistingGlobal<Pictures>()) pictures->Page().Upload(device_);
  if (scene_.NeedsStill()) {
    if (DrawOnto(list, list.DrawsUnderShade(), scene_.Still())) scene_.TookStill();
  } else if (StillRun& run = scene_.Run(); run.IsWanted()) {
    if (DrawTaking(list, list.DrawsInStill(), run.Picture())) run.Took();
  } else {
    Submit(list, device_);
  }
}

bool Window::DrawTaking(const DrawList& list, size_t under, const Texture& picture) {
  Submit(list, device_, 0, under);
  const Rect viewport = Screen::Viewport();
  const SDL_Rect area{static_cast<int>(viewport.min.x), static_cast<int>(viewport.min.y), picture.Width(),
                      picture.Height()};
  Bitmap pixels(picture.Width(), picture.Height());
  // Reading makes the device finish what it was given: this frame waits once, in the middle.
  const bool isRead = SDL_RenderReadPixels(device_.get(), &area, SDL_PIXELFORMAT_RGBA32, pixels.pixels.data(),
                                           area.w * static_cast<int>(sizeof(Pixel))) == 0;
  if (isRead) {
    SDL_Texture* copy = picture.Upload(device_);
    SDL_UpdateTexture(copy, nullptr, pixels.pixels.data(), area.w * static_cast<int>(sizeof(Pixel)));
    // The picture is opaque, and replaces what is under it.
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
  }
  Submit(list, device_, under, list.Draws().size());
  return isRead;
}

bool Window::DrawOnto(const DrawList& list, size_t under, const Texture& picture) {
  // The draws lie in the window's pixels, and the picture holds the viewport's.
  const Rect viewport = Screen::Viewport();
  const Vec2 window = Screen::PixelSize();
  SDL_Texture* const target = picture.Upload(device_);
  if (SDL_SetRenderTarget(device_.get(), target) != 0) {
    SDL_SetRenderTarget(device_.get(), nullptr);
    Submit(list, device_);
    return false;
  }
  const SDL_Rect shifted{-static_cast<int>(viewport.min.x), -static_cast<int>(viewport.min.y),
                         static_cast<int>(window.x), static_cast<int>(window.y)};
  SDL_RenderSetViewport(device_.get(), &shifted);
  Clear(device_.get(), list.background);
  Submit(list, device_, 0, under);
  SDL_SetRenderTarget(device_.get(), nullptr);
  // The picture is opaque, and replaces what is under it. Drawing from it makes the device finish drawing
  // on it first: this frame waits once, in the middle.
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  SDL_RenderSetClipRect(device_.get(), nullptr);
  const SDL_Rect area = ToSdl(viewport);
  SDL_RenderCopy(device_.get(), target, nullptr, &area);
  Submit(list, device_, under, list.Draws().size());
  return true;
}

Bitmap Window::DrawAndRead() {
  Draw();
  const SDL_Rect whole = ToSdl({{0, 0}, Screen::PixelSize()});
  Bitmap bitmap(whole.w, whole.h);
  if (SDL_RenderReadPixels(device_.get(), &whole, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           whole.w * static_cast<int>(sizeof(Pixel))) != 0) {
    Fail("The frame could not be read");
  }
  return bitmap;
}

}  // namespace ink
