/*
 * Fades full-screen covers in and out, and loads scenes while the screen is hidden. LoadBehind
 * resets the progress, fades in, and only then starts the LoadScene routine, which polls the
 * loader once a frame. Both fades share one tween handle, so a new fade cancels the one before it.
 */
#include "gui/covers/Cover.h"

#include "core/match/PlayState.h"
#include "core/match/SceneIndex.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"

namespace ink {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

INK_COMPONENT(LoadUIView);
INK_COMPONENT(LoadMainMenu);
INK_COMPONENT(LoadBattle);

void Cover::FadeIn(Action callback) {
  SetActive(true);
  fade_.Kill();
  fade_ = Tween::Fade(GetNode(), 1, kFadeSeconds).Unscaled().OnComplete(std::move(callback));
}

void Cover::FadeOut(Action callback) {
  fade_.Kill();
  fade_ =
      Tween::Fade(GetNode(), 0, kFadeSeconds).Unscaled().OnComplete([this, callback = std::move(callback)] {
        if (callback) Guarded(TypeName(), callback);
        // The callback may have started another fade, which makes the handle active again; the
        // node must then stay on.
        if (!fade_.IsActive()) SetActive(false);
      });
}

void SceneCover::Load(TemplateReader& reader) {
  reader.Bind("progressTx", progressTx);
  reader.Bind("imgProgress", imgProgress);
  reader.Bind("textLoading", textLoading);
}

void SceneCover::OnCreate() {
  ShowLoadingText();
  Localization::Changed().Subscribe(this, [this] { ShowLoadingText(); });
}

void SceneCover::ShowLoadingText() const { textLoading->SetText(Localize("Other.Loading") + "..."); }

void SceneCover::ShowProgress(int percent) const {
  progressTx->SetText(std::to_string(percent) + "%");
  imgProgress->SetValue(static_cast<float>(percent) / 100);
}

void SceneCover::LoadBehind(int sceneIndex, Action onCovered, Action onLoaded) {
  // Ends the polling of an earlier load, which would otherwise go on writing its progress and call
  // its own onLoaded.
  StopAllRoutines();
  ShowProgress(0);
  FadeIn([=, this] {
    StartRoutine(LoadScene(sceneIndex, onLoaded));
    if (onCovered) onCovered();
  });
}

Routine SceneCover::LoadScene(int sceneIndex, Action onLoaded) {
  Scenes::LoadAsync(sceneIndex);
  for (int percent = 0; percent < 100;) {
    // The cast rounds down, so 0.999 shows as 99% and the loop ends only once the progress reaches
    // 1.
    percent = static_cast<int>(Scenes::Progress() * 100);
    ShowProgress(percent);
    co_await NextFrame();
  }
  if (onLoaded) onLoaded();
}

void LoadMainMenu::ShowBackground(int sceneIndex) {
  LoadBehind(sceneIndex, {}, [this, sceneIndex] {
    // The tutorial, and a training game outside the main scene, have the cover lifted here as soon
    // as loading ends. For other scenes it stays up until HideBackground is called.
    const bool isTrial = sceneIndex != SceneIndex::MainScene && PlayState::I().gameMode == GameMode::TRANING;
    if (sceneIndex == SceneIndex::Tutorial || isTrial) HideBackground();
  });
}

void LoadBattle::EnterBattle(Action callback) { LoadBehind(SceneIndex::Battle, std::move(callback), {}); }

}  // namespace ink
