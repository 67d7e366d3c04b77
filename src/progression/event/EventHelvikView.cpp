/*
 * Runs a boss event screen where points buy coins, gems, hero fragments and the hero's unlocking.
 * Load binds nodes and prices and connects the template's handlers. Buy and OnUnlockHelvik both
 * start with Pay, which takes the points or suggests getting more. The balance lives in
 * DataManager and the screen shows it as of the last Refresh, so a method that changes it must
 * call Refresh afterwards.
 */
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/grants/Item.h"
#include "economy/grants/ItemSlot.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "gui/dialogs/PopupUnlockParams.h"
#include "gui/views/View.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Time.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shell/modes/StageBackdrop.h"

namespace ink {
namespace {

constexpr char kLocation[] = "EventHelvikView";
constexpr int kCoins = 1000;
constexpr int kGems = 200;
constexpr int kOfferPoints = 100;
constexpr int kFragmentGoal = 10;
// The fight takes this id and the two after it: 86, 87 and 88.
constexpr int kFirstBoss = 86;
constexpr int kVolcanoChapter = 5;
constexpr Color kAffordable = Color::Rgb(0x6fee55);
constexpr Color kTooDear = Color::Rgb(0xff4757);

/// Something that event points buy.
struct Ware {
  // Expects the price text at price/label below the tile, so each tile in the template needs that
  // shape. The price itself is a required attribute.
  void Load(TemplateReader& reader, const std::string& id, std::string_view priceAttribute) {
    reader.Require(priceAttribute, price);
    reader.Bind(id, tile);
    reader.Bind(id + "/price/label", txtPrice);
  }

  int price = 0;
  Handle<Node> tile;
  Handle<Text> txtPrice;
};

/// The boss event: the way into its fight, and the shop for its points. The timer gates nothing.
class EventHelvikView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.Require("idHelvik", idHelvik);
    unlock_.Load(reader, "objUnlock", "helvikPointsToUnlock");
    coins_.Load(reader, "tfCoin", "helvikPointsBuyCoin");
    gems_.Load(reader, "tfGem", "helvikPointsBuyGem");
    fragment_.Load(reader, "tfFragment", "helvikPointsBuyFrag");
    reader.Bind("scenery", scenery_);
    reader.Bind("txtTimer", txtTimer_);
    reader.Bind("txtPoints", txtPoints_);
    reader.Bind("tfHelvikPoint", pointsMotion_);
    reader.Bind("fragments", fragments_);
    reader.Bind("offer", offer_);
    reader.Handler("OnFight", OnFight);
    reader.Handler("OnUnlockHelvik", &EventHelvikView::OnUnlockHelvik);
    reader.Handler("OnBuyCoin", [this] { Buy(coins_, {TypeItem::COIN, kCoins}); });
    reader.Handler("OnBuyGem", [this] { Buy(gems_, {TypeItem::GEM, kGems}); });
    reader.Handler("OnBuyFragment", [this] { Buy(fragment_, {TypeItem::HERO, 1, idHelvik}); });
    reader.Handler("OnBuyHelvikPoint", &EventHelvikView::OnBuyHelvikPoint);
    reader.Handler("OnTakeOffer", &EventHelvikView::OnTakeOffer);
    reader.Handler("OnCloseOffer", [this] { offer_->SetActive(false); });
  }

  void Setup(const ViewParams* viewParams) override {
    View::Setup(viewParams);
    // Closed at each Setup, so that the screen does not start with the offer showing.
    offer_->SetActive(false);
    scenery_->ShowChapter(kVolcanoChapter);
  }

  void WalkedIn() override {
    View::WalkedIn();
    if (!AudioManager::I().isMusicPlaying()) PlayMusic(MusicIndex::MENU);
    Refresh();
  }

  void Refresh() override {
    const int points = DataManager::I().HelvikPoint;
    // The unlock tile shows only until the hero is unlocked, though its price is still filled in
    // below.
    unlock_.tile->SetActive(!ConfigDataManager::Hero(idHelvik).getUnlocked());
    txtPoints_->SetNumber(points);
    for (const Ware* ware : {&unlock_, &coins_, &gems_, &fragment_}) {
      ware->txtPrice->SetNumber(ware->price);
      // Agrees with the test in Pay: a balance equal to the price is enough, so 100 points against
      // a price of 100 show as kAffordable.
      ware->txtPrice->color = points < ware->price ? kTooDear : kAffordable;
    }
    fragments_->ShowCount(DataManager::I().GetFragment(idHelvik), kFragmentGoal);
  }

  bool OnBackKey() override {
    // With a dialog shown or no offer open, the key goes to the base class. Otherwise it closes
    // the offer and leaves the screen where it is.
    if (DialogManager::IsAnyShown() || !offer_->IsActive()) return View::OnBackKey();
    offer_->SetActive(false);
    return true;
  }

  void OnBack() override {
    PlaySound(MenuSoundIndex::BACK);
    ViewManager::SwitchBehindCover(ViewIndex::MenuView);
  }

 private:
  void Update() override {
    const auto second = static_cast<long long>(Time::Now());
    // Sets the text only when the whole second changes: 12.2 and 12.9 both count as 12. The
    // starting value of -1 lets the first Update through.
    if (std::exchange(_time, second) == second) return;
    txtTimer_->SetText(CurrentUser::main().eventHelvikSchedule.GetTimer());
  }

  /// Short of points, it offers more instead.
  bool Pay(const Ware& ware) {
    // A reference, so that the subtraction below changes DataManager's own value and not a copy.
    StoredInt& points = DataManager::I().HelvikPoint;
    if (points >= ware.price) {
      points -= ware.price;
      return true;
    }
    // The purchase is not resumed after the offer: Pay returns false at once, and the player has
    // to press the tile's button again.
    DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                        MessageWithOptionDialogParams{.msg = Localize("Event.NotEnough"),
                                                      .OnOptionButton = [this] { OnBuyHelvikPoint(); },
                                                      .option = Localize("Common.Yes"),
                                                      .defaultOption = Localize("Common.No")});
    return false;
  }

  void Buy(const Ware& ware, const Item& item) {
    if (!Pay(ware)) return;
    PlaySound(MenuSoundIndex::UPGRADE);
    item.Claim(kLocation, ware.tile->WorldPosition());
    // Pay redraws nothing itself, so the new balance and price colours appear through this call.
    Refresh();
  }

  void OnUnlockHelvik() {
    if (!Pay(unlock_)) return;
    // Set before Refresh, which decides by this flag whether the unlock tile stays.
    ConfigDataManager::Hero(idHelvik).setUnlocked();
    DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{.ID = idHelvik});
    Refresh();
  }

  void OnBuyHelvikPoint() { offer_->SetActive(true); }

  void OnTakeOffer() {
    DataManager::I().HelvikPoint += kOfferPoints;
    offer_->SetActive(false);
    Refresh();
    pointsMotion_->Play("ScaleUp");
  }

  static void OnFight() {
    PlaySound(MenuSoundIndex::CLICK);
    GameManager& game = GameManager::I();
    // The mode and all three bosses are set before the dialog opens; this method does not start
    // the fight itself.
    game.gameMode = GameMode::EVENT_HELVIK;
    game.npc = kFirstBoss;
    game.npc2 = kFirstBoss + 1;
    game.npc3 = kFirstBoss + 2;
    DialogManager::Show(DialogIndex::BoosterDialog);
  }

  int idHelvik = 0;
  Ware unlock_;
  Ware coins_;
  Ware gems_;
  Ware fragment_;
  Handle<StageBackdrop> scenery_;
  Handle<Text> txtTimer_;
  Handle<Text> txtPoints_;
  Handle<Animator> pointsMotion_;
  Handle<FragmentBar> fragments_;
  Handle<Node> offer_;
  /// The whole second at which the timer was last drawn.
  long long _time = -1;
};

}  // namespace

INK_COMPONENT(EventHelvikView);

}  // namespace ink
