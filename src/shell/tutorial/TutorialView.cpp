/*
 * Shows one page and its pip at a time, with currentStep as the only state. The two handlers move
 * it through Turn, and ShowPage then sets every page and pip from it, so nothing has to be undone
 * for the page before.
 */
#include "gui/Sounds.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/views/View.h"
#include "gui/views/ViewManager.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr float kOtherPipOpacity = 0.3f;

/// How to play: illustrated pages that wrap around. It reopens on the page last seen.
class TutorialView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.BindAll("page", tutorialStep);
    reader.BindAll("pip", pips_);
    // ShowPage uses one index for both lists.
    if (pips_.size() != tutorialStep.size()) reader.Fail("every page needs one pip");
    reader.Handler("OnNext", [this] { Turn(1); });
    // A step back is written as a step forward by one less than the count, which keeps the
    // unsigned index from going below zero. With five pages, page 0 goes to (0 + 4) % 5 = 4.
    reader.Handler("OnPre", [this] { Turn(tutorialStep.size() - 1); });
  }

  void Setup(const ViewParams* viewParams) override {
    View::Setup(viewParams);
    ShowPage();
  }

  void OnBack() override {
    PlaySound(MenuSoundIndex::BACK);
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); });
  }

 private:
  void Turn(size_t pages) {
    PlaySound(MenuSoundIndex::CHOOSE);
    currentStep = (currentStep + pages) % tutorialStep.size();
    ShowPage();
  }

  void ShowPage() const {
    for (size_t page = 0; page < tutorialStep.size(); ++page) {
      tutorialStep[page]->SetActive(page == currentStep);
      pips_[page]->SetOpacity(page == currentStep ? 1 : kOtherPipOpacity);
    }
  }

  std::vector<Handle<Node>> tutorialStep;
  std::vector<Handle<Node>> pips_;
  size_t currentStep = 0;
};

}  // namespace

INK_COMPONENT(TutorialView);

}  // namespace ink
