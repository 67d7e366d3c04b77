/*
 * Shows the stored settings and writes each change straight back. Setup fills in the version,
 * language, switches and profile, while the money counters wait for WalkIn and then follow
 * OnItemChange. The switches keep no state of their own: a handler flips the stored flag and
 * redraws them from DataManager. Language and profile are chosen in popups that call back here to
 * redraw.
 */
#include <array>

#include "core/save/DataManager.h"
#include "gui/Languages.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Device.h"
#include "platform/system/Prefs.h"
#include "platform/text/Text.h"
#include "platform/ui/Toggle.h"
#include "progression/pvp/PopupPvpEditProfile.h"
#include "services/store/Links.h"
#include "shell/menu/ProfileBadge.h"

namespace ink {
namespace {

// The flag's sprite and the name shown for one language.
struct LanguageLook {
  std::string_view flag;
  std::string_view name;
};

// By the language's row.
constexpr std::array<LanguageLook, 5> kLanguageLooks{{{"flags/gb", "English"},
                                                      {"flags/vn", "Vietnamese"},
                                                      {"flags/jp", "日本語"},
                                                      {"flags/pt", "Português"},
                                                      {"flags/es", "Español"}}};

/// The settings: four switches, the language and the player's profile. Every change is stored at once.
class SettingView : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("btnSound/switch", btnSound);
    reader.Bind("btnMusic/switch", btnMusic);
    reader.Bind("btnVibrate/switch", btnVibrate);
    reader.Bind("btnNotification/switch", btnNotification);
    reader.Bind("coins/value", txtCoin);
    reader.Bind("gems/value", txtGem);
    reader.Bind("txtVersion", txtVersion);
    reader.Bind("imgCountryCurrent", imgCountryCurrent);
    reader.Bind("txtCountryCurrent", txtCountryCurrent);
    reader.Bind("profile", profile_);
    reader.Bind("popupPvpEditProfile", editor_);
    // The editor reports back through this callback, so the badge here shows the new name or
    // avatar without reopening the settings.
    reader.Handler("OnEditProfile", [this] { editor_->Show([this] { profile_->OnShowProfile(); }); });
    reader.Handler("OnSoundChange", &SettingView::OnSoundChange);
    reader.Handler("OnMusicChange", &SettingView::OnMusicChange);
    reader.Handler("OnVibrateChange", [this] { ClickAndFlip(DataManager::I().isVibrateOn); });
    reader.Handler("OnNotificationChange", [this] { ClickAndFlip(DataManager::I().isNotification); });
    reader.Handler("OnShowTableLang", &SettingView::OnShowTableLang);
    reader.Handler("OnSelectLang", &SettingView::OnSelectLang);
    reader.Handler("OnFB", OnFB);
    reader.Handler("OnShowIAP", OnShowIAP);
    reader.Handler("OnClose", OnClose);
  }

  void Setup(const DialogParams&) override {
    txtVersion->SetText(fmt::format("v.{}", Device::AppVersion()));
    OnResetBgSelect();
    ShowSwitches();
    profile_->OnShowProfile();
  }

  void WalkIn() override {
    BaseDialog::WalkIn();
    // Changes that came while the dialog was hidden were skipped by the subscription in OnCreate,
    // so the counters catch up here.
    OnChangeMoney();
  }

  void WalkOut() override {
    // The profile editor lives inside this dialog and is backed out of with it, so that it is not
    // still running at the next opening.
    if (editor_->IsRunning()) editor_->OnBack();
  }

 private:
  void OnCreate() override {
    // Subscribed once, at creation, not at each showing; isShow keeps a hidden dialog from
    // redrawing.
    DataManager::I().OnItemChange.Subscribe(this, [this] {
      if (isShow) OnChangeMoney();
    });
  }

  void OnChangeMoney() const {
    txtCoin->SetNumber(DataManager::I().brell());
    txtGem->SetNumber(DataManager::I().diamond());
  }

  void ShowSwitches() const {
    const DataManager& data = DataManager::I();
    btnSound->SetOn(data.isSoundOn);
    btnMusic->SetOn(data.isMusicOn);
    btnVibrate->SetOn(data.isVibrateOn);
    btnNotification->SetOn(data.isNotification);
  }

  // Takes the stored flag by reference, so the assignment changes the setting itself. The redraw
  // comes after it and reads the new value.
  void Flip(StoredFlag& setting) const {
    setting = !setting;
    ShowSwitches();
  }

  void ClickAndFlip(StoredFlag& setting) const {
    PlaySound(MenuSoundIndex::CLICK);
    Flip(setting);
  }

  // The click comes second, so that it is heard when sound goes on and not when it goes off.
  void OnSoundChange() {
    Flip(DataManager::I().isSoundOn);
    PlaySound(MenuSoundIndex::CLICK);
  }

  void OnMusicChange() {
    ClickAndFlip(DataManager::I().isMusicOn);
    // The flag has already flipped, so this acts on the new value: on starts the menu music, off
    // stops it.
    DataManager::I().isMusicOn ? PlayMusic(MusicIndex::MENU) : AudioManager::I().StopMusic();
  }

  void OnResetBgSelect() const {
    // The stored row indexes the table, 0 for English up to 4 for Español. A row beyond that makes
    // at() throw, so a new language needs its entry here too.
    const LanguageLook& look = kLanguageLooks.at(Languages::StoredRow());
    imgCountryCurrent->SetSprite(look.flag);
    txtCountryCurrent->SetText(look.name);
  }

  void OnShowTableLang() {
    // The popup calls back later, when this dialog may no longer exist, hence the handle and its
    // test.
    DialogManager::I().ShowPopupLanguage([self = Handle(*this)] {
      if (self) self->OnResetBgSelect();
    });
  }

  void OnSelectLang(int id) {
    Languages::Choose(static_cast<size_t>(id));
    // Reads the stored row back, so it must follow Choose.
    OnResetBgSelect();
    Prefs::Save();
  }

  static void OnFB() {
    PlaySound(MenuSoundIndex::CLICK);
    Links::OpenSocialPage();
  }

  static void OnShowIAP() {
    PlaySound(MenuSoundIndex::CLICK);
    Prompts::OpenShop(PopupIapParams::TypePopup::PACKS);
  }

  static void OnClose() {
    PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide();
  }

  Handle<Toggle> btnSound;
  Handle<Toggle> btnMusic;
  Handle<Toggle> btnVibrate;
  Handle<Toggle> btnNotification;
  Handle<Text> txtCoin;
  Handle<Text> txtGem;
  Handle<Text> txtVersion;
  Handle<Image> imgCountryCurrent;
  Handle<Text> txtCountryCurrent;
  Handle<ProfileBadge> profile_;
  Handle<PopupPvpEditProfile> editor_;
};

}  // namespace

INK_COMPONENT(SettingView);

}  // namespace ink
