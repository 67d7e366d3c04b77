// Small components that templates add for life and fit. No code refers to them.

#include "platform/base/Random.h"
#include "platform/render/Screen.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "platform/system/Device.h"

namespace ink {
namespace {

/// Brings its node in whenever it is shown: from clear, from `fromScale` times its size and from the offset
/// `from`, after `delay`, over `seconds`, with `ease`.
class Entrance : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Read("from", from_);
    reader.Read("fromScale", fromScale_);
    reader.Read("delay", delay_);
    reader.Read("seconds", seconds_);
    reader.Read("ease", ease_);
  }

 private:
  void OnEnable() override {
    const Node& node = GetNode();
    restPosition_ = node.Position();
    restScale_ = node.Scale();
    restOpacity_ = node.Opacity();
    Show(0);
    motion_ = Tween::Value(*this, 0, 1, seconds_, [this](float t) { Show(t); })
                  .SetEase(Ease::Linear)
                  .SetDelay(delay_)
                  .Unscaled();
  }

  void OnDisable() override { motion_.Complete(); }

  void Show(float t) const {
    const float eased = Evaluate(ease_, t);
    Node& node = GetNode();
    if (from_ != Vec2(0)) node.SetPosition(restPosition_ + from_ * (1 - eased));
    if (fromScale_ != 1) node.SetScale(restScale_ * Lerp(fromScale_, 1.0f, eased));
    node.SetOpacity(restOpacity_ * Clamp01(2 * t));
  }

  Vec2 from_{0};
  float fromScale_ = 1;
  float delay_ = 0;
  float seconds_ = 0.28f;
  Ease ease_ = Ease::OutBack;
  Vec2 restPosition_{0};
  Vec2 restScale_{1};
  float restOpacity_ = 1;
  Tween motion_;
};

/// Sweeps the child "UIFlashFX" across its node every `Interval` seconds, from where it stands to the
/// mirrored place, in `Duration` seconds.
class UIFlashFX : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Read("Duration", Duration);
    reader.Read("Interval", Interval);
    reader.Bind("UIFlashFX", shine_);
    start_ = shine_->Position();
  }

 private:
  static constexpr float kBrightest = 0.8f;

  void OnEnable() override { StartRoutine(Sweep()); }

  Routine Sweep() {
    Tween::KillAll(*shine_);
    shine_->SetOpacity(0);
    co_await UnscaledSeconds(Random::Cosmetic().Value());
    while (true) {
      Tween::KillAll(*shine_);
      shine_->SetOpacity(0);
      shine_->SetPosition(start_);
      Tween::Fade(*shine_, kBrightest, Duration / 2).SetLoops(2, Tween::Loop::Yoyo).Unscaled();
      Tween::Move(*shine_, -start_, Duration).Unscaled();
      co_await UnscaledSeconds(Interval);
    }
  }

  float Duration = 0.7f;
  float Interval = 3;
  Handle<Node> shine_;
  Vec2 start_{0};
};

/// Scales its node by `factor` on a tablet.
class TabletScale : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Require("factor", factor_);
    usual_ = GetNode().Scale();
  }

 private:
  void OnEnable() override { GetNode().SetScale(Device::IsTablet() ? usual_ * factor_ : usual_); }

  float factor_ = 1;
  Vec2 usual_{1};
};

/// Stands further to the right the wider the screen is.
class MenuIcon : public Component {
  void OnStart() override { GetNode().SetPosition({125 * Screen::Aspect(), GetNode().Position().y}); }
};

}  // namespace

INK_COMPONENT(Entrance);
INK_COMPONENT(UIFlashFX);
INK_COMPONENT(TabletScale);
INK_COMPONENT(MenuIcon);

}  // namespace ink
