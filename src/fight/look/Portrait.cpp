#include "fight/look/Portrait.h"

#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/render/Painter.h"
#include "platform/scene/TemplateReader.h"
#include "platform/skeleton/Figure.h"

namespace ink {
namespace {

constexpr std::string_view kPoseAnimation = "Portrait";
/// The side of the square that is shown, in the figure's units. Within these limits it grows with the
/// headgear, so that a bare head does not fill the frame and a tall hat does not shrink the face away.
constexpr float kMinFrame = 21;
constexpr float kMaxFrame = 27;
/// Even so, nothing sticks out of the frame by more than this factor.
constexpr float kMaxOverhang = 1.1f;
/// Room for the smoothing of the outermost edges, in pixels.
constexpr float kPicturePadding = 2;
/// Frames that a portrait must be still for before it is drawn once and shown as a picture.
constexpr std::int64_t kSettlingFrames = 8;
/// How much larger than it stands a moving portrait's picture is drawn, and how much larger than it stands a
/// picture may be and still serve it.
constexpr float kGrowthRoom = 1.5f;
constexpr float kMostShrink = 2;

}  // namespace

INK_COMPONENT(Portrait);

Portrait::Portrait() = default;
Portrait::~Portrait() { GiveBackPlace(); }

void Portrait::GiveBackPlace() {
  if (Pictures* pictures = ExistingGlobal<Pictures>(); pictures && place_.IsHeld()) pictures->Give(place_);
  place_ = {};
}

void Portrait::Show(FighterKind kind, int id, std::string_view skin) {
  auto data = FighterLooks::Get(kind, id);
  figure_ = std::make_unique<Figure>(*data, data->GetSkin(skin));
  data_ = std::move(data);
  if (const Animation* pose = data_->animations.Find(kPoseAnimation)) figure_->SetPose(pose->keys[0].pose);

  const Rect drawn = figure_->Bounds(SlotView::Portrait);
  const float size = data_->build.size;
  const float extent = std::max(drawn.Width(), drawn.Height());
  const float side = std::max(std::clamp(extent, kMinFrame * size, kMaxFrame * size), extent / kMaxOverhang);
  const float left = drawn.Center().x * 0.5f - side / 2;
  bounds_ = {{left, drawn.min.y}, {left + side, drawn.min.y + side}};
  reach_ = {glm::min(bounds_.min, drawn.min), glm::max(bounds_.max, drawn.max)};
  ++look_;
}

void Portrait::Clear() {
  figure_.reset();
  data_.reset();
  GiveBackPlace();
}

void Portrait::Load(TemplateReader& reader) {
  Drawable::Load(reader);
  reader.Read("faceLeft", faceLeft);
  reader.Read("greyed", greyed);
  reader.Read("silhouette", silhouette);
  if (const auto choice = FighterLooks::ReadChoice(reader)) Show(choice->kind, choice->id, choice->skin);
}

void Portrait::Draw(Painter& painter) {
  const Rect rect = GetNode().LocalRect();
  if (!figure_ || rect.IsEmpty() || !painter.IsVisible(rect)) return;
  const float scale = std::min(rect.Width(), rect.Height()) / bounds_.Height();
  painter.Translate(rect.Center());
  painter.Scale({faceLeft ? -scale : scale, scale});
  painter.Translate(-bounds_.Center());
  if (!DrawPicture(painter)) DrawFigure(painter, greyed || painter.IsGreyed());
}

void Portrait::LateUpdate() {
  const Node& node = GetNode();
  const Affine& place = node.WorldTransform();
  const Vec2 size = node.Size();
  if (place.x == lastPlace_.x && place.y == lastPlace_.y && place.origin == lastPlace_.origin &&
      size == lastSize_)
    return;
  lastPlace_ = place;
  lastSize_ = size;
  stillSince_ = Time::Frame();
}

void Portrait::DrawFigure(Painter& painter, bool isGreyed) {
  painter.SetGreyed(isGreyed);
  figure_->overlay = silhouette ? FighterLooks::kSilhouette : Color::Clear();
  figure_->Draw(painter, SlotView::Portrait);
}

bool Portrait::DrawPicture(Painter& painter) {
  const float pixelsPerUnit = std::max(glm::length(painter.ToPixels().x), glm::length(painter.ToPixels().y));
  const float reach = std::max(reach_.Width(), reach_.Height());
  Drawn wanted{static_cast<int>(std::ceil(reach * pixelsPerUnit + 2 * kPicturePadding)),
               greyed || painter.IsGreyed(), silhouette, look_};
  Pictures& pictures = Global<Pictures>();

  // While it moves or grows, as when it slides or springs in, a sharp picture would have to be drawn anew
  // every frame; so it gets one only once it keeps still. What it stands on, such as a camera, may move it
  // too, which shows between frames drawn one after the other.
  const std::int64_t frame = Time::Frame();
  const auto sharp = PhaseOf(painter, pixelsPerUnit, wanted.side);
  wanted.phase = sharp.phase;
  if (wanted != lastWanted_ && lastDrawn_ == frame - 1) stillSince_ = frame;
  lastWanted_ = wanted;
  lastDrawn_ = frame;
  const bool isStill = lastSize_.x >= 0 && frame - stillSince_ >= kSettlingFrames;
  const bool isPainted = place_.IsHeld() && pictures.IsPainted(place_);
  if (isPainted && (wanted == drawn_ || (!isStill && IsCloseEnough(drawn_, wanted)))) {
    ShowPicture(painter);
    return true;
  }
  if (lastSize_.x < 0) return false;

  // Until it keeps still, it is shown from a picture a little larger than it stands, which serves it while
  // it grows or shrinks by a share, and softened a little, which nobody sees while it moves. Once it keeps
  // still it gets a picture of its own size, whose pixels fall on the screen's.
  Drawn painted = wanted;
  Rect square = sharp.square;
  if (!isStill) {
    painted.side = static_cast<int>(std::ceil(static_cast<float>(wanted.side) * kGrowthRoom));
    square = Rect::FromCenter(reach_.Center(), Vec2(static_cast<float>(painted.side) / pixelsPerUnit));
  }
  // A place is kept while the picture fits it without being drawn at under half its size.
  const float placeSide = place_.pixels.Width();
  if (!place_.IsHeld() || painted.side > placeSide || 2 * painted.side < placeSide) {
    GiveBackPlace();
    const std::optional<Pictures::Place> place = pictures.Take(painted.side);
    if (!place) return false;
    place_ = *place;
    drawn_ = {};
  }
  const Rect pixels{place_.pixels.min, place_.pixels.min + static_cast<float>(painted.side)};
  Painter page = pictures.Paint(place_);
  page.Clip(pixels);
  page.Transform(
      {{pixelsPerUnit, 0},
       {0, -pixelsPerUnit},
       {pixels.min.x - square.min.x * pixelsPerUnit, pixels.min.y + square.max.y * pixelsPerUnit}});
  DrawFigure(page, painted.greyed);
  drawn_ = painted;
  shownSquare_ = square;
  shownUv_ = {pixels.min / float(Pictures::kPageSide), pixels.max / float(Pictures::kPageSide)};
  ShowPicture(painter);
  return true;
}

Portrait::Phase Portrait::PhaseOf(const Painter& painter, float pixelsPerUnit, int side) const {
  // The square of the figure that the picture shows, moved by under a pixel so that its pixels fall on the
  // screen's: drawn in between, it would come out blurred.
  const float units = static_cast<float>(side) / pixelsPerUnit;
  const Rect square = Rect::FromCenter(reach_.Center(), Vec2(units));
  const Vec2 corner = painter.ToPixels().Apply(square.Center()) - static_cast<float>(side) / 2;
  const Vec2 shift = glm::round(corner) - corner;
  return {Rect::FromCenter(square.Center() + painter.ToPixels().Inverse().ApplyVector(shift), Vec2(units)),
          glm::ivec2(glm::round(shift * 16.0f))};
}

bool Portrait::IsCloseEnough(const Drawn& drawn, const Drawn& wanted) {
  return drawn.greyed == wanted.greyed && drawn.silhouette == wanted.silhouette &&
         drawn.look == wanted.look && drawn.side >= wanted.side &&
         static_cast<float>(drawn.side) <= kMostShrink * static_cast<float>(wanted.side);
}

void Portrait::ShowPicture(Painter& painter) const {
  painter.Quad(Global<Pictures>().Page(), shownSquare_, shownUv_);
}

}  // namespace ink
