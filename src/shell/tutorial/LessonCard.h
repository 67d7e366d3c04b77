#pragma once

#include <string>
#include <vector>

#include "battle/controls/InputNote.h"
#include "platform/scene/Component.h"

namespace ink {

class Text;

/// Tells the player what the present lesson asks: a card with its text, its key and the progress so far, and
/// a pointer on its control. The template holds a <lesson control= title= how=> for each, in their order.
class LessonCard : public Component {
 public:
  void Present(FightControl control);

  /// Takes the pointer away and ticks the lesson off.
  void Pass();

  void Load(TemplateReader& reader) override;

 private:
  struct Lesson {
    FightControl control;
    std::string title;
    std::string how;
  };

  void LateUpdate() override;

  std::vector<Lesson> lessons_;
  size_t current_ = 0;
  Handle<Node> target_;
  Handle<Node> card_;
  Handle<Text> title_;
  Handle<Text> how_;
  Handle<Text> key_;
  Handle<Node> pointer_;
  Handle<Node> ring_;
  Handle<Node> hand_;
  std::vector<Handle<Node>> ticks_;
};

}  // namespace ink
