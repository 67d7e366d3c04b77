#include "economy/grants/PackList.h"
#include "gui/Owed.h"
#include "gui/Sounds.h"
#include "gui/dialogs/CloseWithClick.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr float kGrantDelay = 0.5f;
constexpr size_t kFirstRow = 4;

/// Lists what a pack holds and grants it a moment later, whether or not it is still open by then.
class BuyPackDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("entries", entries_);
    reader.Bind("objList2", objList2);
    reader.Handler("OnCollect", CloseWithClick);
  }

  void Setup(const DialogParams& params) override {
    // The pack before this one may still be waiting for its moment.
    CancelInvokes();
    OnGetReward();
    const auto* pack = params.As<BuyPackDialogParams>();
    if (!pack) return SetActive(false);

    pack_ = *pack;
    grant_ = Owed([pack = pack_] { pack.Grant(); });
    InvokeUnscaled(kGrantDelay, [this] { OnGetReward(); });
    objList2->SetActive(pack_.listData.size() > kFirstRow);
    entries_->Show(pack_.listData);
  }

  void OnShown() override { PlaySound(MenuSoundIndex::OPEN_CHEST); }

 private:
  void OnGetReward() const {
    if (!grant_.Redeem()) return;
    for (size_t i = 0; i < pack_.listData.size(); ++i) {
      const PackData& entry = pack_.listData[i];
      const std::optional<Item> item = entry.AsItem();
      item ? item->Claim(pack_.location, entries_->PlaceOf(i)) : entry.Grant(pack_.location);
    }
  }

  Handle<PackList> entries_;
  Handle<Node> objList2;

  BuyPackDialogParams pack_;
  Owed grant_;
};

}  // namespace

INK_COMPONENT(BuyPackDialog);

}  // namespace ink
