#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace ink {

class AudioHandle;
class Template;

/// One of a fighter's own effects, and where it appears: from the fighter's centre, x forward.
struct FighterEffectItem {
  const Template* source = nullptr;
  Vec2 offset{0};
};

/// A fighter's door to the battle's pool of effects and skills. Every `KiTinted` component of what it
/// spawns takes the colour of the member in play. A null template is no effect: nothing is registered or
/// spawned.
class FighterEffectSpam : public Component {
 public:
  /// Finds the pool and registers the fighter's own effects.
  void Init();

  void AddNewTemplate(const Template* source, int preloadAmount);
  /// At a world position, with its template's rotation or with its right vector along `right`.
  Node* SpawnTemplate(const Template* source, Vec2 position = Vec2(0));
  Node* SpawnTemplate(const Template* source, Vec2 position, Vec2 right);
  /// These do nothing for an instance that is not out of the pool.
  void DespawnInstance(Node* instance);
  void Despawn(Node* instance, float time);
  /// Returns them all, and empties the list.
  void DespawnInstances(std::vector<Handle<Node>>& instances);

  /// Colours something that did not come from the pool.
  void Tint(const Node& instance) const;

  /// Hiding either aura hides both.
  void ShowAura(bool isShow);
  void ShowAuraTranform(bool isShow);
  /// These auras stay for the fighter's life.
  void ActiveSuperAuraFX();
  void ActiveTransformAuraFx();

  void SpawnMoveFX();
  void SpawnBlockFX(Vec2 position);
  void SpawnFxChangeHero(Vec2 position);
  void SpawnTeleportFX();
  /// The fighter has landed.
  void SpawnJumpFX();
  void SpawnGroundSmashFX();

  /// The world position of a point of the body, which follows its mirroring.
  Vec2 CalculatorSpawnPosition(Vec2 offset) const;

  void Load(TemplateReader& reader) override;

  Color kiTint;

 private:
  Node* SpawnAtBody(const FighterEffectItem& item);
  void AddAura(const FighterEffectItem& item);
  void AttachAura(const FighterEffectItem& item);

  Handle<Node> _trans;
  Handle<AudioHandle> audioHandle;
  Handle<Pool> effectPool;
  FighterEffectItem auraTemplate;
  FighterEffectItem tranformAuraTemplate;
  FighterEffectItem superAuraFx;
  FighterEffectItem jumpFXTemplate;
  FighterEffectItem moveFXTemplate;
  FighterEffectItem teleportFx;
  FighterEffectItem groundSmash;
  FighterEffectItem blockFxTemplate;
  FighterEffectItem fxChangeHero;
  std::vector<Handle<Node>> objectSpawn;
  Vec2 effectScaleSize{1};
};

}  // namespace ink
