#include "fight/look/Portrait.h"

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

}  // namespace

INK_COMPONENT(Portrait);

Portrait::Portrait() = default;
Portrait::~Portrait() = default;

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
}

void Portrait::Clear() {
  figure_.reset();
  data_.reset();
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
  if (greyed) painter.SetGreyed(true);
  figure_->overlay = silhouette ? FighterLooks::kSilhouette : Color::Clear();
  figure_->Draw(painter, SlotView::Portrait);
}

}  // namespace ink
