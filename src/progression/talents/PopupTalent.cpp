/*
 * Runs the talent roulette from tap to reward. OnUpgrade takes a ticket, or none during the
 * guidance, and OnRandomTalent draws the winning cell and records its upgrade as owed before the
 * animation starts. IESpin then walks the light and the needle round the cells, redeems the debt
 * and shows the result, while isSpin holds off a second spin and closing. If the dialog is
 * disabled or set up again in mid-spin, EndSpin settles the debt instead. Cells are addressed by
 * index throughout, and that index equals the talent's enum value.
 */
#include <algorithm>

#include "battle/match/GameManager.h"
#include "core/LaunchSwitches.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "gui/Owed.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/heroes/Team.h"
#include "progression/talents/TalentNode.h"
#include "progression/talents/TalentSpin.h"
#include "progression/talents/TalentTexts.h"

namespace ink {
namespace {

constexpr int kTestTickets = 999;
constexpr float kLitScale = 1.2f;
constexpr float kScaleSeconds = 0.06f;
constexpr int kBlinks = 6;
constexpr float kSoundDelay = 1;
constexpr float kResultSeconds = 1;
constexpr Color kCannotPay{1, 0, 0, 1};

const ConfigTalentData& Table() { return ConfigDataManager::I().configTalentData; }

/// The talent roulette. A ticket buys a spin, which raises one talent that it draws by a level. Attributes:
/// the fields of `TalentSpin`.
class PopupTalent : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Read("spinMaxTime", spin_.spinMaxTime);
    reader.Read("spinMinTime", spin_.spinMinTime);
    reader.Read("maxRound", spin_.maxRound);
    if (spin_.maxRound < 1) reader.Fail("maxRound must be at least 1");
    reader.BindAll("talentNode", talentNodes);
    for (int index = 0; index < kTalentCount; ++index) {
      // The size is tested first, so a list that is too short is not read past its end. The order
      // matters because the drawn id is used as an index into this list.
      if (std::ssize(talentNodes) != kTalentCount ||
          talentNodes[index]->talent != static_cast<ETalent>(index)) {
        reader.Fail("there must be one cell for each talent, in their order");
      }
    }
    reader.Bind("btnUpgrade", button_);
    reader.Bind("cost/value", cost_);
    reader.Bind("cost/icon", costIcon_);
    reader.Bind("txtTickets", tickets_);
    reader.Bind("txtUpgraded", upgraded_);
    reader.Bind("mastery", mastery_);
    reader.Bind("needle", needle_);
    reader.Bind("hero", hero_);
    reader.Bind("guidance", tutorial);
    reader.Bind("upgradePanel", result_.panel);
    reader.Bind("upgradePanel/imgIcon", result_.icon);
    reader.Bind("upgradePanel/txtTitle", result_.title);
    reader.Bind("upgradePanel/txtLevel", result_.level);
    reader.Bind("upgradePanel/txtDesc", result_.description);
    reader.Bind("upgradePanel/txtOld", result_.oldValue);
    reader.Bind("upgradePanel/txtNew", result_.newValue);
    reader.Handler("OnUpgrade", &PopupTalent::OnUpgrade);
    reader.Handler("Close", &PopupTalent::Close);
    reader.Handler("OnCloseUpgrade", [this] { result_.panel->SetActive(false); });
  }

  void Setup(const DialogParams&) override {
    // Comes before the cells are shown, so that they read the level that an unfinished spin has
    // granted.
    EndSpin();
    if (LaunchSwitches::Current().isTest) DataManager::I().TalentTicket += kTestTickets;
    result_.panel->SetActive(false);
    hero_->OnShow(GameManager::I().player);
    tutorial->OnShow();
    for (const TalentNode* node : talentNodes) {
      node->Show();
      node->OnScale(1, kScaleSeconds);
    }
  }

  void WalkIn() override {
    BaseDialog::WalkIn();
    LoadUpgrade();
  }

  void WalkOut() override { PlaySound(MenuSoundIndex::BACK); }

 private:
  struct ResultPanel {
    Handle<Node> panel;
    Handle<Image> icon;
    Handle<Text> title;
    Handle<Text> level;
    Handle<Text> description;
    Handle<Text> oldValue;
    Handle<Text> newValue;
  };

  void OnDisable() override {
    EndSpin();
    BaseDialog::OnDisable();
  }

  void LoadUpgrade() const {
    const DataManager& data = DataManager::I();
    const bool isFree = tutorial->isTutorialRunning();
    tickets_->SetNumber(data.TalentTicket);
    isFree ? cost_->SetKey("Menu.Free") : cost_->SetText("1");
    // The price turns red only when a ticket is needed and none is left; the guided spin keeps it
    // white.
    cost_->color = isFree || data.TalentTicket > 0 ? Color::White() : kCannotPay;
    costIcon_->SetActive(!isFree);
    upgraded_->SetKey("Talent.Upgraded", data.GetTalentUpgradeCount());
    mastery_->SetProgress(static_cast<float>(data.GetTalentUpgradeCount()),
                          static_cast<float>(Table().MaxTalentsUpgrade()));
  }

  bool isMaxLevel() const {
    return std::ranges::all_of(talentNodes,
                               [](const auto& node) { return Table().IsTalentMaxLevel(node->talent); });
  }

  void OnUpgrade() {
    DataManager& data = DataManager::I();
    // Tested before anything is paid, so no ticket is spent once every talent is at its maximum.
    if (isMaxLevel()) return Explain("Talent.MaxTitle", "Talent.MaxText");
    if (isSpin) return;
    if (tutorial->isTutorialRunning()) {
      OnRandomTalent();
      tutorial->OnNextTutorial();
    } else if (data.TalentTicket > 0) {
      // Taken at the start of the spin, not at its end: with 3 tickets, the label already shows 2
      // while the light goes round.
      data.TalentTicket -= 1;
      OnRandomTalent();
      data.CountAchievement(TypeMission::QUEST_EVOLVE);
      tickets_->SetNumber(data.TalentTicket);
    } else {
      Explain("Talent.NoTicketTitle", "Talent.NoTicketText");
    }
  }

  void Explain(std::string_view title, std::string_view text) const {
    DialogManager::I().ShowToolTip(button_->WorldPosition(), Localize(title), Localize(text));
  }

  void Close() {
    PlaySound(MenuSoundIndex::CLICK);
    if (!isSpin) DialogManager::Hide(this);
  }

  void OnRandomTalent() {
    SetSpinning(true);
    _targetId = GameManager::RandomTalentID();
    // The lambda keeps the talent itself and not its cell, so settling the debt does not need the
    // TalentNode.
    prize_ = Owed([talent = talentNodes[_targetId]->talent] { DataManager::I().UpgradeTalent(talent); });
    StartRoutine(IESpin());
    StartRoutine(PlaySounSpin());
  }

  void SetSpinning(bool isSpinning) {
    isSpin = isSkipDevice = isSpinning;
    for (const TalentNode* node : talentNodes) {
      // EndSpin also comes here from OnDisable, so cells whose handle is empty are passed over.
      if (node) node->SetInteractable(!isSpinning);
    }
  }

  /// A spin that is cut short still gives its talent.
  void EndSpin() {
    if (!isSpin) return;
    // The routines stop first, so IESpin cannot go on to redeem or show a prize that is settled
    // here.
    StopAllRoutines();
    prize_.Settle();
    SetSpinning(false);
  }

  Routine PlaySounSpin() {
    co_await UnscaledSeconds(kSoundDelay);
    PlaySound(MenuSoundIndex::SPIN);
  }

  Routine IESpin() {
    int cell = 0;
    // Each rest is the time one cell stays lit, beginning at cell 0 and wrapping to 0 after the
    // last cell.
    for (const float rest : spin_.Rests(kTalentCount, _targetId)) {
      OnScaleNode(cell, true);
      PointAt(cell, rest);
      co_await UnscaledSeconds(rest);
      OnScaleNode(cell, false);
      cell = (cell + 1) % kTalentCount;
    }
    for (int blink = 0; blink < kBlinks; ++blink) {
      // Odd blinks light the cell, so the six run off, on, off, on, off, on. The cell ends lit and
      // stays so until the wait after the result is over.
      OnScaleNode(_targetId, blink % 2 == 1);
      co_await UnscaledSeconds(spin_.spinMinTime);
    }
    // TalentNode::OnUpgrade raises the talent itself and animates its label, so it takes the place
    // of the owed upgrade and must run only when Redeem allows it.
    if (prize_.Redeem()) talentNodes[_targetId]->OnUpgrade();
    ShowTalentUpgrade(_targetId);
    co_await UnscaledSeconds(kResultSeconds);
    OnScaleNode(_targetId, false);
    SetSpinning(false);
    LoadUpgrade();
  }

  void OnScaleNode(int id, bool up) const { talentNodes[id]->OnScale(up ? kLitScale : 1, kScaleSeconds); }

  /// The needle only ever turns clockwise.
  void PointAt(int cell, float seconds) const {
    const float angle = AngleOf(talentNodes[cell]->GetNode().Position());
    Tween::KillAll(*needle_);
    // The first fmod keeps the sign, so 360 is added and the remainder taken again, which gives a
    // turn from 0 up to but not including 360. With the needle at 10 and the cell at 350, the
    // difference is -340 and the turn 20, so the needle is set to 370 and rotates down to 350.
    const float turn = std::fmod(std::fmod(needle_->Rotation() - angle, 360.0f) + 360, 360.0f);
    needle_->SetRotation(angle + turn);
    // Takes half the rest, so that the needle arrives while the cell is still lit.
    Tween::Rotate(*needle_, angle, seconds / 2).Unscaled();
  }

  void ShowTalentUpgrade(int nodeIndex) const {
    const TalentNode& node = *talentNodes[nodeIndex];
    const ETalent talent = node.talent;
    // Read after the upgrade, so this is the new level. Levels count from 0: a talent just raised
    // from 4 to 5 is shown as 6, with the values of levels 4 and 5 side by side.
    const int level = DataManager::I().GetTalentLevel(talent);
    result_.panel->SetActive(true);
    Team::AnnouncePower();
    PlaySound(MenuSoundIndex::UNLOCK);
    hero_->ShowOff();
    result_.icon->sprite = node.Icon().sprite;
    result_.title->SetText(TalentTexts::Title(talent));
    result_.level->SetNumber(level + 1);
    result_.description->SetText(TalentTexts::Gain(talent));
    result_.oldValue->SetText(TalentTexts::Value(talent, Table().GetTalentValue(talent, level - 1)));
    result_.newValue->SetText(TalentTexts::Value(talent, Table().GetTalentValue(talent, level)));
  }

  std::vector<Handle<TalentNode>> talentNodes;
  Handle<TutorialView1> tutorial;
  bool isSpin = false;
  int _targetId = 0;
  TalentSpin spin_;
  Owed prize_;
  Handle<Node> button_;
  Handle<Text> cost_;
  Handle<Node> costIcon_;
  Handle<Text> tickets_;
  Handle<Text> upgraded_;
  Handle<Slider> mastery_;
  Handle<Node> needle_;
  Handle<HeroUIManager> hero_;
  ResultPanel result_;
};

}  // namespace

INK_COMPONENT(PopupTalent);

}  // namespace ink
