#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

class Button;
class LayoutGroup;
class Text;

/// A guidance overlay: it darkens its host and lifts one element at a time above the shade, with a message
/// and a pointing hand. The host calls `OnNextTutorial` when the player has used the element. It runs once,
/// when its stored key `viewname` is pending.
///
///     <Include template="ui/parts/Guidance" viewname="MenuView">
///       <step target="btnPlay" message="Guide.Fight" delay="0.5"/>
///     </Include>
///
/// When a step's element offers nothing to tap, or it has no `target`, a tap anywhere goes on.
class TutorialView1 : public Component {
 public:
  /// Makes the overlay with this key run when its host next opens.
  static void Schedule(std::string_view viewname);
  static bool IsScheduled(std::string_view viewname);

  /// Starts the overlay if it is pending.
  void OnShow();

  /// Goes on to the next step, or completes after the last. False, and nothing, when it is not running.
  bool OnNextTutorial();

  bool isTutorialRunning() const { return IsRunning(); }

  /// The step that will be shown next.
  int idTutorial() const { return static_cast<int>(next_); }

  /// For an element that is built at run time.
  void SetTarget(size_t step, Node& element) { steps_.at(step).target = element; }
  void OnShowTutIndex0(const Node& tf0) { SetTarget(0, tf0.Child(0)); }

  void Load(TemplateReader& reader) override;

 private:
  struct Step {
    Handle<Node> target;
    std::string message;
    float delay = 0;
  };

  /// An element above the shade, and all that is needed to put it back.
  struct Lifted {
    Handle<Node> element;
    Handle<Node> parent;
    Handle<LayoutGroup> layout;
    int siblingIndex = 0;
  };

  void OnDisable() override;
  void Update() override;
  Routine Advance();
  void Lift(Node& element);
  void PutBack();
  void PointAt(const Rect& place) const;
  void OnTapShade();

  std::string viewname;
  std::vector<Step> steps_;
  size_t next_ = 0;
  float lastDelay_ = 0;
  Lifted lifted_;
  Handle<Node> shown_;
  Handle<Node> tfParent;
  Handle<Node> bubble_;
  Handle<Node> hand_;
  Handle<Text> message_;
};

}  // namespace ink
