// The general-purpose dialogs. Their records are in gui/dialogs/MessageParams.h.

#include <fmt/core.h>

#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "platform/Engine.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"

namespace ink {
namespace {

/// By value: the answer may show the same dialog again, with other callbacks.
void Answer(Action answer = {}) {
  PlaySound(MenuSoundIndex::CLICK);
  // Hides before answering. The answer may open another dialog, and a Hide after that would close
  // the new one.
  DialogManager::Hide();
  if (answer) answer();
}

// Base for the dialogs that show one line of text: it binds the text, and each subclass decides in
// Setup what to write there.
class TextDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("msg", msg);
  }

 protected:
  Handle<Text> msg;
};

// A message with a single way out, which closes it and runs nothing more.
class MessageDialog : public TextDialog {
 public:
  void Load(TemplateReader& reader) override {
    TextDialog::Load(reader);
    reader.Handler("OnBack", [] { Answer(); });
  }

  void Setup(const DialogParams& params) override {
    msg->SetText(params.OrDefault<MessageDialogParams>().msg);
  }
};

class MessageWithOptionDialog : public TextDialog {
 public:
  void Load(TemplateReader& reader) override {
    TextDialog::Load(reader);
    reader.Bind("optionButton/label", optionText);
    reader.Bind("okButton/label", okText);
    // The record is read at the press, not when the handler is bound, so the callbacks are those
    // of the latest Setup.
    reader.Handler("OnOption", [this] { Answer(record_.OnOptionButton); });
    reader.Handler("OnBack", [this] { Answer(record_.OnBackButton); });
  }

  void Setup(const DialogParams& params) override {
    // The whole record is replaced at each showing, so callbacks from an earlier one cannot run.
    record_ = params.OrDefault<MessageWithOptionDialogParams>();
    msg->SetText(record_.msg);
    if (!record_.option.empty()) optionText->SetText(record_.option);
    if (!record_.defaultOption.empty()) okText->SetText(record_.defaultOption);
  }

 private:
  Handle<Text> optionText;
  Handle<Text> okText;
  MessageWithOptionDialogParams record_;
};

// Either answer closes the dialog before its callback runs; a callback left empty means the answer
// only closes it.
class YesNoDialog : public TextDialog {
 public:
  void Load(TemplateReader& reader) override {
    TextDialog::Load(reader);
    reader.Handler("OnYes", [this] { Answer(record_.OnYesOption); });
    reader.Handler("OnNo", [this] { Answer(record_.OnNoOption); });
  }

  void Setup(const DialogParams& params) override {
    record_ = params.OrDefault<YesNoDialogParams>();
    msg->SetText(record_.msg);
  }

 private:
  YesNoDialogParams record_;
};

// The main menu shows this when the back key finds nothing else to close.
class ExitGameDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    // Asks the engine to quit and leaves the dialog up; only cancelling hides it.
    reader.Handler("OnOK", [] { Engine::Current().RequestQuit(); });
    reader.Handler("OnCancel", [] { Answer(); });
  }
};

class RatingDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Handler("OnYes", [] {
      PlaySound(MenuSoundIndex::CHOOSE);
      GameManager::I().RateAndReview();
      DialogManager::Hide();
    });
    // The thanks are a dialog too, so they are passed as the answer and appear once this one has
    // been hidden.
    reader.Handler("OnNo", [] { Answer([] { Prompts::Message("Thanks you!"); }); });
  }

  /// The request counts as made once it has been seen, however it is closed.
  void WalkIn() override {
    BaseDialog::WalkIn();
    // Set in memory first, then saved, so the mark outlasts the session even if the player leaves
    // without choosing.
    DataManager::I().saveData.ratingCounter = 1;
    DataManager::I().SaveGameData();
  }
};

/// Shows how many fragments are missing, and the two ways to more.
class MessageShopViewDialog : public TextDialog {
 public:
  void Load(TemplateReader& reader) override {
    TextDialog::Load(reader);
    reader.Bind("txtValue", txtValue);
    reader.Bind("imgProgress", imgProgress);
    reader.Bind("objChestNote", objChestNote);
    reader.Handler("OnOpenChest",
                   [] { Answer([] { Prompts::OpenShop(PopupIapParams::TypePopup::CHEST); }); });
    reader.Handler("OnOpenConvert", [] { Answer([] { DialogManager::Show(DialogIndex::PopupConvert); }); });
  }

  void Setup(const DialogParams& params) override {
    // Unpacked by position, so these names must keep the order of the record's fields.
    const auto [current, target, warning] = params.OrDefault<MessageShopViewDialogParams>();
    msg->SetText(warning);
    // The same pair feeds the text and the bar: 30 of 50 fragments reads "30/50" and is passed to
    // the slider as 30 out of 50.
    txtValue->SetText(fmt::format("{}/{}", current, target));
    imgProgress->SetProgress(current, target);
    // Looked up at each showing, so the mark on the chest button reflects whether one is waiting
    // at that moment.
    objChestNote->SetActive(Prompts::IsChestWaiting());
  }

 private:
  Handle<Text> txtValue;
  Handle<Slider> imgProgress;
  Handle<Node> objChestNote;
};

}  // namespace

INK_COMPONENT(MessageDialog);
INK_COMPONENT(MessageWithOptionDialog);
INK_COMPONENT(YesNoDialog);
INK_COMPONENT(ExitGameDialog);
INK_COMPONENT(RatingDialog);
INK_COMPONENT(MessageShopViewDialog);

}  // namespace ink
