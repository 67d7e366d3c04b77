/*
 * Draws a fighter's skeleton scaled to fit its node's rectangle. Show picks the look, skin and
 * idle loop, Perform plays one animation over that idle, and Draw maps the rectangle to the
 * figure's units before the base class paints.
 */
#include "fight/look/FighterFigure.h"

#include "platform/render/Painter.h"
#include "platform/scene/TemplateReader.h"
#include "platform/skeleton/SkeletonData.h"

namespace ink {
namespace {

// In the figure's units, so a rectangle 116 high gives a scale of 2.
constexpr float kHeightWithHat = 58;
constexpr Vec2 kShadowRadii{17, 2.6f};
constexpr Color kShadowColor = Color::Rgb(0x12101c, 0.32f);

}  // namespace

INK_COMPONENT(FighterFigure);

FighterFigure::FighterFigure() : idle_(kDefaultIdle) { unscaledTime = true; }

void FighterFigure::Show(FighterKind kind, int id, std::string_view skin, std::string_view idle) {
  State().ClearTracks();
  SetData(FighterLooks::Get(kind, id));
  SetSkin(skin);
  idle_ = idle;
  State().SetAnimation(0, idle_, true);
}

void FighterFigure::Perform(std::string_view animation) {
  if (!GetData()) return;
  State().SetAnimation(0, animation, false);
  // Queued behind the one-shot on the same track, with the idle that Show last stored.
  State().AddAnimation(0, idle_, true);
}

void FighterFigure::SetSilhouette(bool silhouette) {
  overlay = silhouette ? FighterLooks::kSilhouette : Color::Clear();
}

void FighterFigure::Load(TemplateReader& reader) {
  SkeletonAnimation::Load(reader);
  reader.Read("faceLeft", faceLeft);
  reader.Read("shadow", shadow);
  SetSilhouette(reader.Get("silhouette", false));
  const std::string idle = reader.Get("animation", idle_);
  if (const auto choice = FighterLooks::ReadChoice(reader))
    Show(choice->kind, choice->id, choice->skin, idle);
}

void FighterFigure::Draw(Painter& painter) {
  const Rect rect = GetNode().LocalRect();
  if (!GetData() || rect.Height() <= 0) return;
  const float scale = rect.Height() / kHeightWithHat;
  painter.Translate({rect.Center().x, rect.min.y});
  // The origin already stands at the middle of the bottom edge, so a negative x scale mirrors the
  // figure on the spot.
  painter.Scale({faceLeft ? -scale : scale, scale});
  if (shadow) painter.SoftEllipse({0, 0}, kShadowRadii * GetData()->build.size, kShadowColor);
  SkeletonAnimation::Draw(painter);
}

}  // namespace ink
