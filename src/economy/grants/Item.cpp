/*
 * Maps each item type to its icon, name, rank, dialog record and the call that credits it. `Grant`
 * credits at once, `Claim` hands the types that fly to `DialogManager` and falls back to `Grant`
 * for the others, and `ShowGrant` leaves the crediting to a dialog. A new `TypeItem` has to be
 * added to the switches here, since several of them end in the spin ticket's answer.
 */
#include "economy/grants/Item.h"

#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "core/save/DataManager.h"
#include "economy/grants/GrantParams.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/base/Element.h"
#include "platform/base/Saturate.h"
#include "platform/text/Localization.h"

namespace ink {
namespace {

using enum TypeItem;

// The dialog tells items apart by the C++ type of the record, so each case must build its own
// struct even where the fields look alike.
DialogParams RecordOf(const Item& item, const std::string& location, bool isX2) {
  switch (item.type) {
    case COIN: return BuyBrellDialogParams{item.value, isX2, location};
    case GEM: return GemDialogParams{item.value, isX2, location};
    case HERO: return HeroFragmentDialogParams{item.value, item.id, isX2, location};
    case COMMON_KEY: return CommonKeyDialogParams{item.value, isX2, location};
    case EPIC_KEY: return EpicKeyDialogParams{item.value, isX2, location};
    case STONE: return StoneDialogParams{item.value, item.id, isX2, location};
    case TICKET_SPIN: break;
  }
  // This record has `location` before `isX2`, unlike the others, and the initialisers follow that
  // order.
  return TicketSpinDialogParams{item.value, location, isX2};
}

}  // namespace

// `type` and `value` are mandatory; a missing `id` becomes 0, which for a hero or a stone is also
// a real id.
Item Item::Read(const Element& element) {
  return {element.Require<TypeItem>("type"), element.Require<int>("value"), element.Get("id", 0)};
}

// A product too large for an int stops at the limit instead of overflowing. Type and id are kept.
Item Item::Times(int factor) const { return {type, SaturatingMultiply(value, factor), id}; }

std::string Item::Icon() const {
  switch (type) {
    case COIN: return "icons/coin";
    case GEM: return "icons/gem";
    case HERO: return "icons/fragment";
    case COMMON_KEY: return "icons/key_common";
    case EPIC_KEY: return "icons/key_epic";
    case STONE: return RankArt::spritesStone(id);
    case TICKET_SPIN: break;
  }
  return "icons/ticket_spin";
}

std::string Item::Name() const {
  switch (type) {
    case COIN: return Localize("Heroes.Coin");
    case GEM: return Localize("Heroes.Gem");
    case HERO: return ConfigDataManager::Hero(id).name;
    case COMMON_KEY: return Localize("Other.CommonKey");
    case EPIC_KEY: return Localize("Other.EpicKey");
    case STONE: return fmt::format("{} {}", Localize("Other.Soul"), ToString(Rank()));
    case TICKET_SPIN: break;
  }
  return Localize("Heroes.TicketSpin");
}

// Heroes and stones take their rank from the id; for other types the id plays no part, and the
// rank merely picks the card's look.
ERank Item::Rank() const {
  if (type == HERO) return ConfigDataManager::Hero(id).getRank();
  if (type == STONE) return RankArt::StoneRank(id);
  return type == GEM || type == EPIC_KEY ? RankArt::kEpicItemCard : RankArt::kCommonItemCard;
}

// Fragments and stones pass the id before the amount, the reverse of the order in `Item`. Both are
// ints, so a swap would compile.
void Item::Grant(const std::string& location) const {
  DataManager& data = DataManager::I();
  switch (type) {
    case COIN: return data.AddBrell(value, location);
    case GEM: return data.AddDiamond(value, location);
    case HERO: return data.AddFragment(id, value, location);
    case COMMON_KEY: return data.AddCommonKey(value, location);
    case EPIC_KEY: return data.AddEpicKey(value, location);
    case STONE: return data.EarnStone(id, value, location);
    case TICKET_SPIN: return data.AddTicketSpin(value, location);
  }
}

// `from` matters just for the three flying types; the default ignores it.
void Item::Claim(const std::string& location, Vec2 from) const {
  switch (type) {
    case COIN: return DialogManager::I().OnClaimCoin(value, location, from);
    case GEM: return DialogManager::I().OnClaimDiamond(value, location, from);
    case TICKET_SPIN: return DialogManager::I().OnClaimTicketSpin(value, location, from);
    default: return Grant(location);
  }
}

void Item::ShowGrant(const std::string& location, bool isX2) const {
  DialogManager::Show(DialogIndex::BuyBrellDialog, RecordOf(*this, location, isX2));
}

}  // namespace ink
