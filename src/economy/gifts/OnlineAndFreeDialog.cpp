/*
 * Shows one of three gift panels at a time and keeps the dots on the tabs up to date. The dialog
 * drives the panels itself: two are dialogs that it activates, sets up and walks in by hand, while
 * the daily popup has its own `Show` and `Back`. Opening, switching tabs, a new second and a new
 * day all redraw the dots.
 */
#include "economy/DayWatch.h"
#include "economy/gifts/GiftNotices.h"
#include "economy/gifts/OnlineParams.h"
#include "economy/gifts/PopupDailyGift.h"
#include "gui/Sounds.h"
#include "gui/dialogs/CloseWithClick.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Toggle.h"

namespace ink {
namespace {

// Daily comes before online, and online before free. With nothing waiting, the daily tab is the
// fallback.
OnlineTab FirstWaitingTab() {
  if (GiftNotices::Daily()) return OnlineTab::DAILY;
  if (GiftNotices::Online()) return OnlineTab::ONLINE;
  return GiftNotices::Free() ? OnlineTab::FREE : OnlineTab::DAILY;
}

/// The daily, online and free gifts behind three tabs. The panels are its children, not part of the stack.
class OnlineAndFreeDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("popupDaily", popupDaily);
    reader.Bind("noelGiftDialog", noelGiftDialog);
    reader.Bind("achievementDialog", achievementDialog);
    reader.BindAll("tab", toggles);
    reader.Bind("objNotiDaily", objNotiDaily);
    reader.Bind("objNotiOnline", objNotiOnline);
    reader.Bind("objNotiFree", objNotiFree);
    reader.Handler("OnToggle", &OnlineAndFreeDialog::OnToggle);
    reader.Handler("OnBack", CloseWithClick);
  }

  void Setup(const DialogParams& params) override {
    const auto* given = params.As<OnlineParams>();
    OnToggle(static_cast<int>(given ? given->tab : FirstWaitingTab()));
  }

  void WalkIn() override {
    BaseDialog::WalkIn();
    CheckNoti();
  }

 private:
  // Each second, since the online gift's wait raises no event when it runs out.
  void Update() override {
    const auto second = static_cast<long long>(Time::UnscaledNow());
    // The time is cut to whole seconds: 12.2 and 12.9 both give 12, and 13.0 draws the dots again.
    // The start value of -1 matches no second, so the first frame draws them.
    if (day_.HasDayChanged() || std::exchange(dotsDrawnAt_, second) != second) CheckNoti();
  }

  // The index is also the `OnlineTab` value, so the template must list its tabs in the order of
  // that enum.
  void OnToggle(int index) {
    const auto tab = static_cast<OnlineTab>(index);
    PlaySound(MenuSoundIndex::CLICK);
    toggles.at(index)->SetOn(true);
    ShowPanel(*noelGiftDialog, tab == OnlineTab::ONLINE);
    ShowPanel(*achievementDialog, tab == OnlineTab::FREE);
    // `Back` also runs when the daily popup is not showing; it then finds no gift taken and offers
    // no sale. Leaving the daily tab after a claim does offer one.
    tab == OnlineTab::DAILY ? popupDaily->Show() : popupDaily->Back();
    CheckNoti();
  }

  static void ShowPanel(BaseDialog& panel, bool isShown) {
    panel.SetActive(isShown);
    if (!isShown) return;
    panel.Setup({});
    panel.WalkIn();
  }

  void CheckNoti() const {
    objNotiDaily->SetActive(GiftNotices::Daily());
    objNotiOnline->SetActive(GiftNotices::Online());
    objNotiFree->SetActive(GiftNotices::Free());
  }

  Handle<BaseDialog> noelGiftDialog;
  Handle<BaseDialog> achievementDialog;
  Handle<PopupDailyGift> popupDaily;
  std::vector<Handle<Toggle>> toggles;
  Handle<Node> objNotiOnline;
  Handle<Node> objNotiFree;
  Handle<Node> objNotiDaily;
  DayWatch day_;
  /// The whole second at which the dots were last drawn.
  long long dotsDrawnAt_ = -1;
};

}  // namespace

INK_COMPONENT(OnlineAndFreeDialog);

}  // namespace ink
