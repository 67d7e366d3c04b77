/*
 * Reads a fighter's effect items from its template, registers them with the battle's pool, and
 * spawns them at points of the body in the current kiTint. Load has to precede Init, which
 * registers the items that Load has read and finds the pool that spawning and returning need. The
 * charge and transform auras shown for a while share the list objectSpawn. The attached auras are
 * instantiated directly under the body and bypass the pool.
 */
#include "fight/body/FighterEffectSpam.h"

#include "core/config/GameConfig.h"
#include "fight/body/AudioHandle.h"
#include "fight/fx/KiTinted.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

/// `<item name="auraTemplate" template="..." offset="..."/>`
FighterEffectItem ReadItem(const TemplateReader& reader, std::string_view name) {
  // A name that is absent leaves the source null, which the spawning methods take as no effect. If
  // a name occurs twice, the later template wins.
  FighterEffectItem item;
  for (const Element* element : reader.Children("item")) {
    if (element->Get("name", std::string()) != name) continue;
    element->Require("template", item.source);
    element->Read("offset", item.offset);
  }
  return item;
}

}  // namespace

INK_COMPONENT(FighterEffectSpam);

void FighterEffectSpam::Load(TemplateReader& reader) {
  reader.Bind("BODY", _trans);
  reader.BindOwn(audioHandle);
  reader.Read("effectScaleSize", effectScaleSize);
  auraTemplate = ReadItem(reader, "auraTemplate");
  tranformAuraTemplate = ReadItem(reader, "tranformAuraTemplate");
  superAuraFx = ReadItem(reader, "superAuraFx");
  jumpFXTemplate = ReadItem(reader, "jumpFXTemplate");
  moveFXTemplate = ReadItem(reader, "moveFXTemplate");
  teleportFx = ReadItem(reader, "teleportFx");
  groundSmash = ReadItem(reader, "groundSmash");
  blockFxTemplate = ReadItem(reader, "blockFxTemplate");
  fxChangeHero = ReadItem(reader, "fxChangeHero");
}

void FighterEffectSpam::Init() {
  effectPool = Pool::Find(GameConfig::EFFECT_POOL_NAME);
  // superAuraFx is left out because only AttachAura uses it, and that does not draw on the pool.
  // tranformAuraTemplate is used both ways, so it needs registering.
  for (const auto* item : {&auraTemplate, &tranformAuraTemplate, &jumpFXTemplate, &moveFXTemplate,
                           &teleportFx, &groundSmash, &blockFxTemplate, &fxChangeHero}) {
    AddNewTemplate(item->source, 1);
  }
}

void FighterEffectSpam::AddNewTemplate(const Template* source, int preloadAmount) {
  if (source) effectPool->Register(*source, preloadAmount);
}

Node* FighterEffectSpam::SpawnTemplate(const Template* source, Vec2 position) {
  if (!source) return nullptr;
  Node& instance = effectPool->Spawn(*source, position);
  // Done at every spawn, since a reused instance may have been tinted for another member before.
  Tint(instance);
  return &instance;
}

Node* FighterEffectSpam::SpawnTemplate(const Template* source, Vec2 position, Vec2 right) {
  if (!source) return nullptr;
  Node& instance = effectPool->Spawn(*source, position, AngleOf(right));
  Tint(instance);
  return &instance;
}

void FighterEffectSpam::Tint(const Node& instance) const {
  instance.ForEachInChildren<KiTinted>([this](KiTinted& tinted) { tinted.SetKiTint(kiTint); });
}

void FighterEffectSpam::DespawnInstance(Node* instance) { effectPool->Despawn(instance); }

void FighterEffectSpam::Despawn(Node* instance, float time) { effectPool->Despawn(instance, time); }

void FighterEffectSpam::DespawnInstances(std::vector<Handle<Node>>& instances) {
  // One by one, since a skill that is being returned may end the move that owns the list.
  while (!instances.empty()) {
    // Taken off the list before it is returned, so that a nested call on the same list sees only
    // the remaining instances and cannot return this one twice.
    Node* instance = instances.back();
    instances.pop_back();
    DespawnInstance(instance);
  }
}

void FighterEffectSpam::ShowAura(bool isShow) {
  if (isShow) {
    audioHandle->PlaySound(SoundIndex::KI_CHARGE_START);
    audioHandle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    AddAura(auraTemplate);
  } else {
    audioHandle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    DespawnInstances(objectSpawn);
  }
}

void FighterEffectSpam::ShowAuraTranform(bool isShow) {
  if (isShow) {
    AddAura(tranformAuraTemplate);
  } else {
    DespawnInstances(objectSpawn);
  }
}

void FighterEffectSpam::AddAura(const FighterEffectItem& item) {
  Node* aura = SpawnTemplate(item.source, CalculatorSpawnPosition(item.offset));
  if (!aura) return;
  // Multiplies the template's own scale instead of replacing it: a template at 2 with an
  // effectScaleSize of 1.5 appears at 3.
  aura->SetScale(aura->Scale() * effectScaleSize);
  // A fighter may start to charge in mid-fall.
  aura->SetParent(&GetNode(), true);
  objectSpawn.emplace_back(aura);
}

void FighterEffectSpam::ActiveSuperAuraFX() { AttachAura(superAuraFx); }

void FighterEffectSpam::ActiveTransformAuraFx() { AttachAura(tranformAuraTemplate); }

void FighterEffectSpam::AttachAura(const FighterEffectItem& item) {
  if (!item.source) return;
  Node& aura = item.source->Instantiate(_trans);
  // The offset is used as it stands, because the aura is a child of the body and moves, scales and
  // mirrors with it. Pooled effects need CalculatorSpawnPosition instead, since they are spawned
  // at a world position.
  aura.SetPosition(item.offset);
  aura.SetScale(aura.Scale() * effectScaleSize);
  Tint(aura);
}

Node* FighterEffectSpam::SpawnAtBody(const FighterEffectItem& item) {
  Node* effect = SpawnTemplate(item.source, CalculatorSpawnPosition(item.offset));
  // Carries the body's size and mirroring over to an effect that is not made its child: a body
  // scale of (-1, 1) turns an effect scale of (2, 2) into (-2, 2).
  if (effect) effect->SetScale(effect->Scale() * _trans->Scale());
  return effect;
}

void FighterEffectSpam::SpawnMoveFX() { SpawnAtBody(moveFXTemplate); }

void FighterEffectSpam::SpawnTeleportFX() { SpawnAtBody(teleportFx); }

void FighterEffectSpam::SpawnGroundSmashFX() { SpawnAtBody(groundSmash); }

void FighterEffectSpam::SpawnJumpFX() {
  audioHandle->PlaySound(SoundIndex::JUMP);
  SpawnAtBody(jumpFXTemplate);
}

void FighterEffectSpam::SpawnBlockFX(Vec2 position) {
  // The right vector runs from the contact towards the fighter: with the fighter at (10, 0) and
  // the contact at (14, 0) it is (-4, 0).
  SpawnTemplate(blockFxTemplate.source, position, GetNode().Position() - position);
}

void FighterEffectSpam::SpawnFxChangeHero(Vec2 position) { SpawnTemplate(fxChangeHero.source, position); }

Vec2 FighterEffectSpam::CalculatorSpawnPosition(Vec2 offset) const {
  return _trans->WorldTransform().Apply(offset);
}

}  // namespace ink
