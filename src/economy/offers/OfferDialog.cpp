/*
 * Gives offer dialogs their shared wiring: Load connects the buy button to the subclass's Take and
 * the back button to OnBack, with the sounds and the handler name that the subclass passed to the
 * constructor.
 */
#include "economy/offers/OfferDialog.h"

#include "core/save/StoredValue.h"
#include "economy/grants/PackList.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {

void OfferDialog::Load(TemplateReader& reader) {
  BaseDialog::Load(reader);
  reader.BindOptional("contents", contents_);
  reader.BindOptional("txtTimer", txtTimer);
  reader.Handler("OnBack", &OfferDialog::OnBack);
  reader.Handler(buttons_.buyHandler, [this] {
    PlaySound(buttons_.buySound);
    Take();
  });
}

void OfferDialog::ShowContents(const std::vector<PackData>& entries) const { contents_->Show(entries); }

void OfferDialog::Close() { DialogManager::Hide(this); }

void OfferDialog::CloseAndGrant(const BuyPackDialogParams& pack) {
  Close();
  DialogManager::Show(DialogIndex::PopupBuyPacks, pack);
}

void OfferDialog::OnBack() {
  PlaySound(buttons_.backSound);
  Close();
}

// With an allowance of 50 and a cost of 10, the first showing stores 40 and the second 30.
void OfferDialog::CountShowing(std::string key, int allowance, int cost) {
  StoredInt(std::move(key), allowance) -= cost;
}

}  // namespace ink
