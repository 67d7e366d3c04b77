#pragma once

#include <string>

#include "platform/ui/PressFeedback.h"
#include "platform/ui/Widget.h"

namespace ink {

/// A widget that is clicked when a finger lifts on it. `onClick` names a handler of a component on or above
/// it in the same template (`TemplateReader::Handler`); code listens through the event `onClick`.
///
///     <Button sprite="ui/button_gold" size="240 76" onClick="OnSelectDif" arg="1"> <Text .../> </Button>
///
/// Attributes: `onClick`, `arg`, `sound`, `pressedScale`, and those of `Widget`.
class Button : public Widget {
 public:
  /// What the named handler is given.
  std::string arg;
  /// Means nothing to the button: it is for whoever listens to `AnyClicked`.
  std::string sound;
  Event<> onClick;

  /// Raised for every button, before its own handlers.
  static Event<Button&>& AnyClicked();

  /// Makes `action` the only listener of `onClick`.
  void SetOnClick(const Object* owner, Action action);
  const std::string& HandlerName() const { return handler_; }

  /// Does what a tap does, if the button is usable.
  void Click();

  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 protected:
  /// What a click does before any handler hears of it.
  virtual void OnClicked() {}
  virtual const Sprite* Face() const { return sprite; }
  void OnPress(const Pointer& pointer) override;
  void OnTap() override { Click(); }
  void OnDisable() override;

 private:
  void LateUpdate() override;

  std::string handler_;
  PressFeedback feedback_;
};

}  // namespace ink
