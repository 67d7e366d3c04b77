/*
 * Keeps a fighter's team: builds the members, switches between them, changes their hit points and
 * ki, and replaces one who falls. InitFighter fills baseCharInfos and makes the states, then
 * SwitchChar copies a member's figures into the fighter and loads its look and skills. A loss goes
 * from SetHP to OnMemberFallen, which starts IEReborWithChar for a living member or IEDead when
 * none is left. Both routines wait out the opponent's strong skill before the body falls, and
 * isSwitchWenDead and isIEDead keep the same fall from being handled twice.
 */
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "fight/BaseCharacter.h"
#include "fight/arena/Arena.h"
#include "fight/body/AnimationIndex.h"
#include "fight/body/FighterAnimator.h"
#include "fight/body/FighterEffectSpam.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"

namespace ink {
namespace {

constexpr float kBoostedHp = 1.5f;
constexpr float kStartingKiShare = 0.5f;
constexpr int kPercent = 100;
/// How long a fallen member lies, and how long the next takes to land.
constexpr float kFallenSeconds = 1;
constexpr float kEnteringSeconds = 0.4f;

const ConfigFighterRecord& ComputerRow(int id) { return ConfigDataManager::I().configFighterNPC[id]; }

// The boost applies to heroes alone and drops the fraction: 1001 becomes 1501.
int MaxHpOf(const BaseCharInfo& member, const CharacterInfo& sheet) {
  if (!member.isHero) return sheet.getMaxHP_NPC();
  const int plain = sheet.getMaxHP(member.rankUp, member.level, member.charId);
  return GameManager::I().BoostHp ? TruncateToInt(static_cast<float>(plain) * kBoostedHp) : plain;
}

float MaxKiOf(const BaseCharInfo& member, const CharacterInfo& sheet) {
  return member.isHero ? sheet.getMaxKI() : sheet.getMaxKI_NPC();
}

BaseCharInfo LoadCharInfo(int charId, bool isHero, std::vector<CharacterInfo> powerLevels) {
  BaseCharInfo member;
  member.charId = charId;
  member.isHero = isHero;
  if (isHero) {
    member.level = ConfigDataManager::Hero(charId).getLevel();
    member.rankUp = ConfigDataManager::Hero(charId).getRank_Upped();
  }
  member.levelPowerInfo = std::move(powerLevels);
  // Level and rank are already set, as MaxHpOf reads them for a hero. An empty list of sheets
  // throws here. A computer fighter keeps level, rank and ki at 0.
  const CharacterInfo& sheet = member.levelPowerInfo.at(0);
  member.maxHP = member.hp = MaxHpOf(member, sheet);
  member.maxKI = MaxKiOf(member, sheet);
  if (isHero) member.ki = member.maxKI * (GameManager::I().BoostKi ? 1 : kStartingKiShare);
  return member;
}

// The divisor is at least 1, so a maximum of 0 does not divide by zero, and hit points below 0
// give an empty bar.
float HpFraction(const BaseCharInfo& member) {
  return Clamp01(static_cast<float>(member.hp) / static_cast<float>(std::max(member.maxHP, 1)));
}

/// The first of a side's three slots always names the member in play.
template <class Slot>
void MoveToFront(int id, Slot& first, Slot& second, Slot& third) {
  // The old first id takes the place of the one brought forward: 5, 7, 9 with id 9 becomes 9, 7,
  // 5. That is why first is overwritten last.
  if (second == id) second = first;
  if (third == id) third = first;
  first = id;
}

}  // namespace

// The order matters: MakeFighter reads the first member's sheet, ShowReserves reads trainingMode,
// and SwitchChar loads data into the states that MakeFSM makes.
void BaseCharacter::InitFighter(std::span<const int> charIds, bool isHero) {
  isIniting = true;
  currentState = &nullState_;
  currentChar = currentPowerLevel = 0;
  baseCharInfos.clear();
  for (const int id : charIds) {
    const CharacterInfo& sheet = isHero ? CharacterInfo::OfHero(id) : CharacterInfo::OfComputer(id);
    baseCharInfos.push_back(LoadCharInfo(id, isHero, {sheet}));
  }
  if (PlayState::I().isTutorial) ChargeReserves();
  trainingMode = PlayState::I().gameMode == GameMode::TRANING;
  MakeFighter();
  MakeFSM();
  ShowReserves();
  // Slot 0 is already current, so no reserve button is swapped, and isIniting holds back the
  // switching effect.
  SwitchChar(0);
  PlayAnimation(AnimationIndex::IDLE);
  isIniting = false;
}

void BaseCharacter::InitFighter(std::vector<CharacterInfo> _lvPowerInfo) {
  const int id = IsPlayer() ? GameManager::I().player.Get() : GameManager::I().npc;
  // Loaded first, since the set-up uses up the boosters.
  BaseCharInfo member = LoadCharInfo(id, IsPlayer(), std::move(_lvPowerInfo));
  InitFighter(std::span(&id, 1), IsPlayer());
  // Keeps the ki the set-up arrived at, not the one worked out from the given sheets.
  member.ki = KI();
  MemberInPlay() = std::move(member);
  // The set-up loaded the states from the table's own sheet, so they are loaded again from the
  // given ones.
  LoadStateData();
}

void BaseCharacter::ChargeReserves() {
  for (size_t slot = 1; slot < baseCharInfos.size(); ++slot)
    baseCharInfos[slot].ki = baseCharInfos[slot].maxKI;
}

const CharacterInfo& BaseCharacter::currentPowerData() const {
  return currentCharInfo().levelPowerInfo.at(static_cast<size_t>(currentPowerLevel));
}

// With three sheets the levels run from 0 to 2, and at level 2 the test is 3 >= 3.
bool BaseCharacter::isMaxPowerLevel() const {
  return currentPowerLevel + 1 >= std::ssize(currentCharInfo().levelPowerInfo);
}

bool BaseCharacter::AllRight() const {
  return std::ranges::all_of(baseCharInfos, [](const BaseCharInfo& member) { return member.hp > 0; });
}

// Switching to the slot already in play refreshes the figures, look and bars, but keeps the power
// level and the reserve buttons. A real switch starts again at the first power level.
void BaseCharacter::SwitchChar(int id) {
  const BaseCharInfo& member = baseCharInfos.at(static_cast<size_t>(id));
  const int oldSlot = std::exchange(currentChar, id);
  if (id != oldSlot) currentPowerLevel = 0;
  Level = member.level;
  rankUp = member.isHero ? member.rankUp : ComputerRow(member.charId).rankUp;

  GameManager& match = GameManager::I();
  if (member.isHero) {
    MoveToFront(member.charId, match.player, match.player2, match.player3);
  } else {
    MoveToFront(member.charId, match.npc, match.npc2, match.npc3);
  }
  const CritFigures crit = match.OnGetCrit(member.charId, member.level, member.isHero);
  _critRate = crit.critRate;
  _critValue = crit.critValue;

  WearLook();
  LoadStateData();
  UpdateHpUI();
  // The value does not change; the call redraws the bar against this member's maximum.
  SetKI(member.ki);
  if (FighterHud* hub = Hub()) hub->SetAvatar(member.charId, member.isHero);
  if (id != oldSlot) SwapReserves(oldSlot);
  if (!isIniting) effectSpam->SpawnFxChangeHero(Position());
}

// Moves currentChar, currentPowerLevel and rankUp through the whole team, because LoadStateData
// reads the sheet through them. SwitchChar would also change the look, the display and the match's
// fighter ids.
void BaseCharacter::LoadTeam() {
  const int slot = currentChar, powerLevel = currentPowerLevel, rank = rankUp;
  for (size_t each = 0; each < baseCharInfos.size(); ++each) {
    const BaseCharInfo& member = baseCharInfos[each];
    currentChar = static_cast<int>(each);
    rankUp = member.isHero ? member.rankUp : ComputerRow(member.charId).rankUp;
    for (currentPowerLevel = 0; currentPowerLevel < std::ssize(member.levelPowerInfo); ++currentPowerLevel) {
      LoadStateData();
    }
  }
  currentChar = slot;
  currentPowerLevel = powerLevel;
  rankUp = rank;
  // The states and def still hold the last sheet visited, so the one in play is loaded again.
  LoadStateData();
}

void BaseCharacter::WearLook() {
  const BaseCharInfo& member = currentCharInfo();
  const FighterKind kind = member.isHero ? FighterKind::Hero : FighterKind::Computer;
  animator->GetDataAsset(kind, member.charId);
  animator->ChangeSkin(member.isHero ? ConfigDataManager::Hero(member.charId).getSkin()
                                     : ComputerRow(member.charId).skin_name);
  effectSpam->kiTint = FighterLooks::ColorOf(kind, member.charId);
}

void BaseCharacter::PowerUpLevel() {
  if (isMaxPowerLevel()) return;
  const CharacterInfo& previous = currentPowerData();
  ++currentPowerLevel;
  const CharacterInfo& sheet = currentPowerData();
  BaseCharInfo& member = MemberInPlay();
  // With 700 of 1000 left, 300 are lost; if the next sheet has a maximum of 1500, the member goes
  // on with 1200.
  const int lost = SaturatingSubtract(member.maxHP, member.hp);
  member.maxHP = MaxHpOf(member, sheet);
  member.maxKI = MaxKiOf(member, sheet);
  if (sheet.animatorController != previous.animatorController) WearLook();
  // Comes after the new maximum is set, so the bar is drawn against it.
  SetKI(member.ki);
  SetHP(SaturatingSubtract(member.maxHP, lost));
  LoadStateData();
}

// Takes the wanted total and works out the change from it; a positive change is a loss. A critical
// hit scales the loss, so the total can end lower than asked: from 1000 to 900 with _critValue
// 150, the loss of 100 becomes 150 and 850 remain.
void BaseCharacter::SetHP(int value) {
  int change = SaturatingSubtract(HP(), value);
  bool isCrit = false;
  if (change > 0) {
    if (FighterHud* hub = Hub()) hub->ShowHit();
    isCrit = Random::Range(0, kPercent) < _critRate;
    // The product is taken in 64 bits, so a large loss cannot overflow before the division.
    if (isCrit) change = Saturate(std::int64_t{_critValue} * change / kPercent);
  }
  if (change != 0) {
    const Vec2 jitter{Random::Cosmetic().Range(-10, 10), Random::Cosmetic().Range(-30, 10)};
    Arena::I().ShowDamage(SaturatingMultiply(change, GameConfig::SCALE_HP_UI_SHOW), Position() + jitter,
                          isCrit);
  }
  // Works from the change and not from value, which a critical hit has made out of date. The
  // result may be negative.
  ResetHP(SaturatingSubtract(HP(), change));
  if (HP() <= 0) OnMemberFallen();
}

void BaseCharacter::ResetHP(int value) {
  MemberInPlay().hp = value;
  UpdateHpUI();
}

void BaseCharacter::SetKI(float value) {
  MemberInPlay().ki = value;
  if (FighterHud* hub = Hub()) hub->SetKi(value, MaxKI());
}

void BaseCharacter::GainKI(float amount) {
  if (KI() < MaxKI()) SetKI(std::min(KI() + amount, MaxKI()));
}

// The replacement is the first living member in slot order: with 0, 0 and 400 hit points it is
// slot 2. While a replacement or the final fall is pending, further calls do nothing.
void BaseCharacter::OnMemberFallen() {
  if (isSwitchWenDead || isIEDead) return;
  const auto next =
      std::ranges::find_if(baseCharInfos, [](const BaseCharInfo& other) { return other.hp > 0; });
  // The member who has fallen may be one whose own entrance is not over.
  StopRoutine(switchRoutine_);
  if (next == baseCharInfos.end()) {
    isIEDead = true;
    StartRoutine(IEDead());
  } else {
    switchRoutine_ = StartRoutine(IEReborWithChar(static_cast<int>(next - baseCharInfos.begin())));
  }
}

void BaseCharacter::OnDead() {
  for (BaseCharInfo& member : baseCharInfos) member.hp = 0;
  UpdateHpUI();
  // Clearing the flag lets OnMemberFallen go on. It then stops the replacement routine, which
  // would have shown the interface again, so that is done here.
  if (std::exchange(isSwitchWenDead, false)) Arena::I().ShowInterface(true);
  OnMemberFallen();
}

Routine BaseCharacter::WaitForOpponentsSkill() {
  // The blow that did it is still being dealt, and its flinch would replace the fall.
  co_await NextFrame();
  while (_oppenent && _oppenent->isStrongSkill) co_await NextFrame();
}

Routine BaseCharacter::IEReborWithChar(int slot) {
  Arena& arena = Arena::I();
  isSwitchWenDead = true;
  arena.isFighting = false;
  arena.ShowInterface(false);
  co_await WaitForOpponentsSkill();
  ChangeState(*deadState);
  co_await Seconds(kFallenSeconds);
  SwitchChar(slot);
  // Cleared before the landing, so that a knock-out during the entrance is handled as a new fall.
  isSwitchWenDead = false;
  PlayAnimation(AnimationIndex::JUMP_LAND);
  co_await Seconds(kEnteringSeconds);
  // hasWon_ is read only now, since the opponent may have been beaten while this side was changing
  // members.
  ChangeState(hasWon_ ? *winState : *idleState);
  arena.ShowInterface(true);
  if (!hasWon_) arena.isFighting = true;
}

Routine BaseCharacter::IEDead() {
  co_await WaitForOpponentsSkill();
  ReportDefeat();
  ChangeState(*deadState);
  // Set last, because ChangeState refuses a dead fighter and the fall itself would not play.
  _isDead = true;
}

// The member in play goes through SetHP, so its gain shows as a number; the others are filled
// silently. The state stays as it is, but with _isDead cleared StartFight can change it again.
void BaseCharacter::Reborn() {
  SetHP(MaxHP());
  for (BaseCharInfo& member : baseCharInfos) member.hp = member.maxHP;
  if (FighterHud* hub = Hub()) {
    for (ReserveButton* button : hub->ReserveButtons()) ShowReserve(*button, button->CharSlot());
  }
  _isDead = isStrongSkill = isIEDead = false;
}

FighterHud* BaseCharacter::Hub() const { return Arena::I().Hud(IsPlayer()); }

void BaseCharacter::UpdateHpUI() const {
  if (FighterHud* hub = Hub()) hub->SetHp(HpFraction(currentCharInfo()));
}

void BaseCharacter::ShowReserves() {
  FighterHud* hub = Hub();
  if (!hub || trainingMode) return;
  int slot = 0;
  // Slot 0 is in play, so the buttons are numbered from 1.
  for (ReserveButton* button : hub->ReserveButtons()) ShowReserve(*button, ++slot);
}

void BaseCharacter::ShowReserve(ReserveButton& button, int slot) {
  if (slot >= std::ssize(baseCharInfos)) return button.Hide();
  const BaseCharInfo& member = baseCharInfos[static_cast<size_t>(slot)];
  button.Show(slot, member.charId, HpFraction(member), member.isHero, WhileAlive(this, [this](int chosen) {
                // A tap can arrive in the very frame of a knock-out, when the choice is no longer the
                // player's.
                if (HP() > 0) SwitchChar(chosen);
              }));
}

// Runs after currentChar has changed: the button that offered the new member now offers the old
// one. Going from slot 0 to 2, buttons 1 and 2 become 1 and 0. On a hero's side every button still
// in use starts its delay.
void BaseCharacter::SwapReserves(int oldSlot) {
  FighterHud* hub = Hub();
  if (!hub) return;
  for (ReserveButton* button : hub->ReserveButtons()) {
    if (button->CharSlot() >= std::ssize(baseCharInfos)) {
      button->Hide();
      continue;
    }
    if (button->CharSlot() == currentChar) ShowReserve(*button, oldSlot);
    if (currentCharInfo().isHero) button->StartDelay();
  }
}

}  // namespace ink
