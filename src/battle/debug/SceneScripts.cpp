// Aids that a developer drops into a scene for a while. No template of the game carries them.

#include <string>

#include "fight/look/FighterLooks.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/scene/TemplateReader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/SnapScroll.h"

namespace ink {
namespace {

/// Gives its node a place of its own in the drawing order. The space bar logs a timed sequence, and the key 1
/// puts the look of `hero`, in `skin` and playing `animation`, back on the node's skeleton.
class Test : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.BindOwn(skeleton_);
    reader.Read("hero", hero_);
    reader.Require("skin", skin_);
    reader.Require("animation", animation_);
  }

 private:
  static constexpr int kSortingOrder = 2;

  void OnStart() override { GetNode().Add<Canvas>().sortingOrder = kSortingOrder; }

  void Update() override {
    if (Input::KeyDown(Key::Space)) StartRoutine(LogSequence());
    if (Input::KeyDown(Key::Digit1)) RestoreLook();
  }

  static Routine LogSequence() {
    Log::Info("----------------- 0");
    for (const auto& [seconds, mark] : {std::pair{1.0f, 'a'}, {2.0f, 'b'}, {3.0f, '1'}}) {
      co_await Seconds(seconds);
      Log::Info("----------------- {}", mark);
    }
  }

  void RestoreLook() const {
    skeleton_->SetData(FighterLooks::Get(FighterKind::Hero, hero_));
    skeleton_->SetSkin(skin_);
    skeleton_->State().SetAnimation(0, animation_, true);
  }

  Handle<SkeletonAnimation> skeleton_;
  int hero_ = 0;
  std::string skin_;
  std::string animation_;
};

/// Sends its node's `SnapScroll` to the fourth item, and logs every selection.
class TestScrollview : public Component {
 public:
  void Load(TemplateReader& reader) override { reader.BindOwn(scroll_); }

 private:
  static constexpr int kFirstStop = 3;

  void OnStart() override {
    scroll_->onSelectionChanged.Subscribe(this, [this](int index) {
      if (const Node* item = scroll_->CurrentItem()) Log::Info("{}_{}", item->Name(), index);
    });
    scroll_->ScrollTo(kFirstStop);
  }

  Handle<SnapScroll> scroll_;
};

}  // namespace

INK_COMPONENT(Test);
INK_COMPONENT(TestScrollview);

}  // namespace ink
