/*
 * Gives the screens their common behaviour. `Load` binds the parts that a template may have, and
 * the hooks of a visit, called by `ViewManager`, act on what was bound. The shop handlers differ
 * just in the section they ask for.
 */
#include "gui/views/View.h"

#include "core/time/CurrentUser.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/SafeArea.h"

namespace ink {
namespace {

/// The blank screen of the boot scene and of a fight. It leaves the back key to them unless a dialog is open.
class EmptyView : public View {
  bool OnBackKey() override { return DialogManager::HandleBackKey(); }
};

}  // namespace

INK_COMPONENT(EmptyView);

void View::Load(TemplateReader& reader) {
  reader.Read("backdrop", backdrop_);
  reader.BindOptional("guidance", guidance);
  if (reader.Get("useSafeArea", false)) reader.Bind("Content", rtfContent);
  if (GetNode().Find("objX2")) reader.BindAll("objX2", objX2);
  reader.Handler("OnBack", &View::OnBack);
  reader.Handler("OnShowChest", &View::OnShowChest);
  reader.Handler("OnShowCoinPacks", &View::OnShowCoinPacks);
  reader.Handler("OnShowGemPacks", &View::OnShowGemPacks);
  reader.Handler("OnShowPacks", &View::OnShowPacks);
  reader.Handler("OnShowTicket", &View::OnShowTicket);
}

void View::Setup(const ViewParams*) {
  // Checked anew at each visit, so a sale that starts or ends while the screen is open shows at
  // the next `Setup`.
  for (Node* badge : objX2) badge->SetActive(CurrentUser::main().x2SuperSaleSchedule.IsCounDown());
  if (rtfContent) SafeArea::Fit(*rtfContent);
}

void View::PreWalkIn() {
  // Without a `backdrop` value the previous screen's backdrop stays as it is, while a value of
  // `None` hides them all.
  if (backdrop_ && UI2DManager::Existing()) UI2DManager::I().ShowUI(*backdrop_);
}

void View::WalkedIn() { GlobalGUI::I().loadUIView->EndLoadView(); }

bool View::AdvanceGuidance() const { return guidance && guidance->OnNextTutorial(); }

bool View::OnBackKey() {
  // The order matters: each test acts as it answers, and the first that succeeds stops the rest,
  // so one press never both closes a dialog and leaves the screen.
  if (!AdvanceGuidance() && !DialogManager::HandleBackKey()) OnBack();
  return true;
}

void View::OnShowChest() { Prompts::OpenShop(PopupIapParams::TypePopup::CHEST); }
void View::OnShowCoinPacks() { Prompts::OpenShop(PopupIapParams::TypePopup::COINS); }
void View::OnShowGemPacks() { Prompts::OpenShop(PopupIapParams::TypePopup::GEMS); }
void View::OnShowPacks() { Prompts::OpenShop(PopupIapParams::TypePopup::PACKS); }

void View::OnShowTicket() {
  PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::PopupLife);
}

}  // namespace ink
