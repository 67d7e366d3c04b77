#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace ink {

class Slider;
class Text;

/// A full-screen picture that fades in to hide a change, and takes every touch meanwhile.
class Cover : public Component {
 protected:
  /// Each replaces a fade that is under way, whose callback is then dropped.
  void FadeIn(Action callback);
  void FadeOut(Action callback);

 private:
  Tween fade_;
};

/// The short fade between two screens.
class LoadUIView : public Cover {
 public:
  void StartoadView(Action callback) { FadeIn(std::move(callback)); }
  void EndLoadView(Action callback = {}) { FadeOut(std::move(callback)); }
};

/// A cover that loads a scene and shows how far it has come.
class SceneCover : public Cover {
 public:
  void Load(TemplateReader& reader) override;

 protected:
  /// `onCovered` runs as the load begins, `onLoaded` on the frame after 100% was shown.
  void LoadBehind(int sceneIndex, Action onCovered, Action onLoaded);

 private:
  void OnCreate() override;
  void ShowLoadingText() const;
  void ShowProgress(int percent) const;
  Routine LoadScene(int sceneIndex, Action onLoaded);

  Handle<Text> progressTx;
  Handle<Slider> imgProgress;
  Handle<Text> textLoading;
};

/// Covers the way to the menus, the tutorial and a trial fight.
class LoadMainMenu : public SceneCover {
 public:
  /// The menus lift the cover themselves, once their first screen has walked in.
  void ShowBackground(int sceneIndex);
  void HideBackground() { FadeOut({}); }
};

/// Covers the way from the versus screen into the battle, which lifts it.
class LoadBattle : public SceneCover {
 public:
  /// `callback` runs once the screen is covered.
  void EnterBattle(Action callback);
  void HideLoadBattle() { FadeOut({}); }
};

}  // namespace ink
