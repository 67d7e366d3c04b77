#include "battle/InGameManager.h"

#include <array>

#include <fmt/core.h>

#include "battle/InGameGUI.h"
#include "battle/Outcome.h"
#include "battle/camera/CameraFxHandle.h"
#include "battle/match/GameManager.h"
#include "battle/stage/MapInfo.h"
#include "core/config/ChapterStage.h"
#include "core/config/ConfigDataManager.h"
#include "core/match/SceneIndex.h"
#include "core/save/DataManager.h"
#include "fight/BaseCharacter.h"
#include "fight/body/AnimationIndex.h"
#include "gui/Sounds.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Template.h"
#include "platform/text/Text.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace ink {
namespace {

/// Lent to the player for the first fight.
constexpr std::array kTutorialAllies{6, 1};

constexpr float kCoveredSeconds = 0.5f;
constexpr float kGlideSeconds = 1;
constexpr float kChargeSeconds = 2;
constexpr float kBannerSeconds = 2.7f;
constexpr float kChallengerDrop = 30;
constexpr float kChallengerEntranceSeconds = 3;
constexpr float kFallenLingerSeconds = 3;
/// What the scene shows behind the fighters while a move is cast.
constexpr char kCastHighlight[] = "battle/parts/Highlight";

/// Trial and ladder fights are one against one.
std::vector<int> LineUp(int first, int second, int third) {
  const GameMode mode = GameManager::I().gameMode;
  if (mode == GameMode::TRANING || mode == GameMode::PVP) return {first};
  std::vector<int> ids{first, second, third};
  std::erase_if(ids, [](int id) { return id < 0; });
  return ids;
}

void CloseGaps(TeamSlots& team) {
  const auto pullUp = [](StoredInt& gap, StoredInt& from) {
    if (gap >= 0) return;
    gap = from;
    from = TeamSlots::kEmpty;
  };
  pullUp(team.player, team.player2);
  pullUp(team.player, team.player3);
  pullUp(team.player2, team.player3);
  if (team.player >= 0) return;
  Log::Error("khong co hero nao duoc chon!!!!!");
  // A side without a fighter could neither win nor lose.
  team.player = 0;
}

BaseCharacter& NewFighter(std::string_view path) {
  return *Template::Load(path).Instantiate().Get<BaseCharacter>();
}

}  // namespace

INK_COMPONENT(InGameManager);

void InGameManager::OnCreate() {
  if (IsInstanceNew()) return SetEnabled(false);
  Open();
  ViewManager::I().OnResetPopup();
  isMute = !DataManager::I().isSoundOn;
}

void InGameManager::OnStart() {
  AdsManager::I().RequestInterstitial();
  InitBattle();
  startSequence_ = StartRoutine(StartFight());
  PlayState& state = PlayState::I();
  if (state.gameMode == GameMode::TOURNAMENT) return;
  const int level = GameManager::GetLevelCurrent(state.LevelSelected(), state.MapSelected());
  FirebaseAnalyticsManager::I().LogEvent(fmt::format("Play_Level_{}", level));
}

void InGameManager::Update() {
  // The speed star is graded after the lucky cards or the wheel, and time spent on those must not cost it.
  if (isEndBattle && GameManager::I().gameMode == GameMode::VERSUS) return;
  if (isFighting && !pause) fightTime += Time::Delta();
}

void InGameManager::OnDestroy() {
  if (restoresTeam_) ResetPlayer();
  if (Enabled()) TeamSlots().ReturnParkedHero();
  if (AudioManager* audio = AudioManager::Existing()) audio->StopMusic();
  if (GameManager* match = GameManager::Existing()) match->isInGamePlay = false;
  // What the fight packed makes room for the screens that follow, which load under their own cover.
  Sprites::ReleaseShared();
  Text::ForgetPrepared();
}

void InGameManager::InitBattle() {
  GameManager::I().isInGamePlay = true;
  TakeTeam();
  BuildStage();
  CreatePlayer();
  CreateNpc();
  PreloadMoves();
  // The banners zoom in from several times their size, as large as letters are kept.
  gui_->PrepareBanners();
  camera_->SetP(playerP1->GetNode(), npcP2->GetNode());
  camera_->Flash();
}

void InGameManager::TakeTeam() {
  GameManager& match = GameManager::I();
  restoresTeam_ = match.gameMode != GameMode::TRANING;
  player = match.playerCache >= 0 ? match.playerCache : match.player;
  player2 = match.player2;
  player3 = match.player3;
  CloseGaps(match);
}

void InGameManager::BuildStage() {
  const int stage = PlayState::I().isTutorial ? 0 : StageOfChapter(PlayState::I().MapSelected());
  const std::string& name = ConfigDataManager::I().configBattleMap[stage].templateName;
  currentMap = Template::Load(fmt::format(GameConfig::MAP_PATH, name)).Instantiate().Get<MapInfo>();
  // The menus are behind the cover now, and the fight needs the room.
  Sprites::ReleaseShared();
  Painter::PreloadShapes();
  Sprites::Preload(fmt::format("stage{}", stage));
  Sprites::Preload("fx");
}

/// Everything that the moves of either team draw, or the player's buttons show, is read now under the
/// cover, and not in the frame of its first use: so is the light that the scene shows as a move is cast.
void InGameManager::PreloadMoves() {
  for (BaseCharacter* side : {Player(), NPC()}) side->LoadTeam();
  if (const Pool* effects = Pool::Find(GameConfig::EFFECT_POOL_NAME)) {
    for (const Template* source : effects->Known()) Sprites::PreloadUsedBy(*source);
  }
  Sprites::PreloadUsedBy(Template::Load(kCastHighlight));
  for (const BaseCharInfo& member : Player()->baseCharInfos) {
    if (!member.isHero) continue;
    const HeroDataRecord& hero = ConfigDataManager::Hero(member.charId);
    for (const std::string* icon : {&hero.GetZorvSprite(), &hero.GetUltraSprite()}) {
      if (const Sprite* sprite = Sprites::Find(*icon)) Sprites::Preload(*sprite);
    }
  }
}

void InGameManager::CreatePlayer() {
  const GameManager& match = GameManager::I();
  std::vector<int> ids = LineUp(match.player, match.player2, match.player3);
  if (PlayState::I().isTutorial) ids.insert(ids.end(), kTutorialAllies.begin(), kTutorialAllies.end());
  playerP1 = NewFighter(GameConfig::PLAYER_TEMPLATE_PATH);
  playerP1->InitFighter(ids, true);
  playerP1->SetPosition(currentMap->p1SpawmPoint->WorldPosition());
}

void InGameManager::CreateNpc() {
  const GameManager& match = GameManager::I();
  npcP2 = NewFighter(GameConfig::NPC_TEMPLATE_PATH);
  npcP2->InitFighter(LineUp(match.npc, match.npc2, match.npc3), false);
  if (match.gameMode == GameMode::TOURNAMENT) npcP2->LockUltraSkill = false;
  if (match.gameMode == GameMode::VERSUS) {
    npcP2->LockUltraSkill = !match.isLevelBoss(PlayState::I().LevelSelected());
  }
  npcP2->SetPosition(currentMap->p2SpawmPoint->WorldPosition());
  BaseCharacter::Oppose(*playerP1, *npcP2);
}

Routine InGameManager::StartFight() {
  co_await Seconds(kCoveredSeconds);
  PlayMusic(Random::Value() > 0.5f ? MusicIndex::GAME_2 : MusicIndex::GAME_3);
  GlobalGUI::I().loadBattle->HideLoadBattle();
  hideLoading = true;
  co_await IEStartGame();
}

Routine InGameManager::IEStartGame() {
  isFighting = false;
  if (PlayState::I().isTutorial) co_await ReturnToMarks();
  // A survival opponent who fell together with the revived team stays down until the next takes its place.
  if (npcP2->HP() > 0) npcP2->ChangeState(*npcP2->chargeEnergyState);
  playerP1->ChangeState(*playerP1->chargeEnergyState);
  co_await Seconds(kChargeSeconds);
  gui_->ReadyFX();
  co_await Seconds(kBannerSeconds);
  gui_->menuBtn->SetActive(true);
  playerP1->StartFight();
  if (npcP2->HP() > 0) npcP2->StartFight();
  isFighting = true;
}

Routine InGameManager::ReturnToMarks() {
  Tween::Move(playerP1->GetNode(), currentMap->p1SpawmPoint->WorldPosition(), kGlideSeconds);
  Tween::Move(npcP2->GetNode(), currentMap->p2SpawmPoint->WorldPosition(), kGlideSeconds);
  co_await Seconds(kGlideSeconds);
  for (BaseCharacter* fighter : {Player(), NPC()}) {
    fighter->UpdateFacingEnemy();
    fighter->PlayAnimation("idle_3_1");
  }
}

void InGameManager::BattleEnd(bool isWin) {
  if (std::exchange(isEndBattle, true)) return;
  StopRoutine(startSequence_);
  gui_->StartRoutine(isWin ? gui_->WinFX() : gui_->LoseFX());
  if (PlayState::I().isTutorial) GameManager::I().player3 = TeamSlots::kEmpty;
}

void InGameManager::Reborn() {
  if (std::exchange(isEndBattle, false)) gui_->ResumeFight();
  playerP1->Reborn();
  camera_->ResetShow();
  isFighting = false;
  StopRoutine(startSequence_);
  startSequence_ = StartRoutine(StartFight());
}

void InGameManager::CreateNewNpcEnemy() {
  if (Outcome::IsUnscathed()) GameManager::I().totalBonus += Outcome::kPerfectBonus;
  GameManager::I().NextEnemy();
  StartRoutine(SpawmNewNpc());
}

Routine InGameManager::SpawmNewNpc() {
  co_await NextFrame();
  const Handle<BaseCharacter> fallen = npcP2;
  CreateNpc();
  const Handle<BaseCharacter> challenger = npcP2;
  challenger->SetPosition(fallen->Position() + Vec2(0, kChallengerDrop));
  co_await NextFrame();
  challenger->PlaySound(SoundIndex::TELEPORT);
  challenger->PlayAnimation(AnimationIndex::SHOW_UP);
  co_await Seconds(kChallengerEntranceSeconds);
  challenger->StartFight();
  camera_->SetP(playerP1->GetNode(), challenger->GetNode());
  co_await Seconds(kFallenLingerSeconds);
  fallen->GetNode().Destroy();
}

void InGameManager::OnPause() {
  Time::SetScale(0);
  if (std::exchange(pause, true)) return;
  playerP1->OnPause();
  npcP2->OnPause();
}

void InGameManager::OnResume() {
  Time::SetScale(1);
  pause = false;
  playerP1->OnResume();
  npcP2->OnResume();
}

void InGameManager::ResetPlayer() const {
  TeamSlots stored;
  stored.player3 = player3;
  stored.player2 = player2;
  // Last, since writing this slot flushes the store.
  stored.player = player;
}

void InGameManager::OnUnlockHeroAds(int heroId) {
  for (int* slot : {&player, &player2, &player3}) {
    if (*slot < 0) return void(*slot = heroId);
  }
}

void InGameManager::ChangeScene() {
  // The fighters go on behind the cover, and a blow there must decide nothing.
  if (InGameManager* battle = Existing()) battle->isEndBattle = true;
  GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::MainScene);
}

}  // namespace ink
