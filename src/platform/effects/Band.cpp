/*
 * Draws a band in up to three layers over one shared path: a wide glow, the body, and a narrow
 * core. A subclass fills the path with AddToPath and then calls PaintPath, which leaves it empty
 * for the next band.
 */
#include "platform/effects/Band.h"

#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr float kGlowOpacity = 0.55f;
constexpr float kCoreSoftness = 0.4f;

void Rescale(std::vector<RibbonPoint>& path, float width, float opacity) {
  for (RibbonPoint& point : path) {
    point.width *= width;
    point.color.a *= opacity;
  }
}

}  // namespace

void Band::Load(TemplateReader& reader) {
  Graphic::Load(reader);
  reader.Read("width", width);
  reader.Read("widths", widths_);
  reader.Read("colors", colors_);
  reader.Read("softness", softness_);
  reader.Read("glow", glow_);
  reader.Read("core", core_);
  Sprites::Read(reader, "sprite", sprite_);
  // Read after the sprite, because ends are round by default only when there is none.
  roundEnds_ = reader.Get("roundEnds", sprite_ == nullptr);
  reader.Read("tileLength", tileLength_);
  reader.Read("scroll", scroll_);
}

void Band::AddToPath(Vec2 position, float along, float thickness) {
  path_.push_back({position, width * widths_.At(along) * thickness, colors_.At(along)});
}

void Band::PaintPath(Painter& painter) {
  if (glow_ > 0) {
    Rescale(path_, glow_, kGlowOpacity);
    painter.Ribbon(path_, 1, roundEnds_);
    // Undoes the widening in place, which spares a copy of the path: with a glow of 5, a width of
    // 2 goes to 10 and back.
    Rescale(path_, 1 / glow_, 1 / kGlowOpacity);
  }
  if (!sprite_) {
    painter.Ribbon(path_, softness_, roundEnds_);
  } else if (tileLength_ > 0) {
    PaintTiles(painter);
  } else {
    painter.DrawRibbon(*sprite_, path_);
  }
  // The core comes last because it overwrites the path's widths and colours, keeping just the
  // alpha.
  if (core_ > 0) {
    const Painter::Scope scope(painter);
    painter.DropHue();
    for (RibbonPoint& point : path_)
      point = {point.position, point.width * core_, Color().WithAlpha(point.color.a)};
    painter.Ribbon(path_, kCoreSoftness, roundEnds_);
  }
  path_.clear();
}

// Draws each stretch between two points as a rectangle of its own, turned so that x runs along it.
// Its thickness is the mean of both ends: 4 and 2 give 3.
void Band::PaintTiles(Painter& painter) const {
  float offset = scroll_ * Age();
  for (size_t i = 1; i < path_.size(); ++i) {
    const RibbonPoint& from = path_[i - 1];
    const RibbonPoint& to = path_[i];
    const float length = glm::distance(from.position, to.position);
    const float thickness = (from.width + to.width) / 2;
    const Painter::Scope scope(painter);
    painter.Transform(Affine::From(from.position, AngleOf(to.position - from.position)));
    painter.DrawTiled(*sprite_, {{0, -thickness / 2}, {length, thickness / 2}}, {tileLength_, thickness},
                      {offset, 0}, Lerp(from.color, to.color, 0.5f));
    // Carries the pattern on across the joint: after a stretch 30 long, the next one starts 30
    // further into it.
    offset -= length;
  }
}

}  // namespace ink
