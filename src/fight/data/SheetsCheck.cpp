/*
 * Checks the stat sheets named by the hero and computer tables against the content they refer to.
 * For each sheet it builds the look of the fighter that uses it, loads the sheet, and then follows
 * its animation names into that look and its skills into their templates. The first fault throws,
 * which ends the check of that sheet.
 */
#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "fight/BaseSkill.h"
#include "fight/FightLayers.h"
#include "fight/data/CharacterInfo.h"
#include "fight/look/FighterLooks.h"
#include "platform/base/Assets.h"
#include "platform/base/ContentCheck.h"
#include "platform/scene/Template.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace ink {
namespace {

/// Follows what a sheet names into the look of the fighter who uses it, and into its skills' templates.
class SheetCheck {
 public:
  SheetCheck(std::string name, FighterKind kind, int id) : name_(std::move(name)) {
    look_.SetData(FighterLooks::Get(kind, id));
  }

  void Run() const {
    const CharacterInfo& sheet = CharacterInfo::Load(name_);
    // Only the entry that a step plays is checked; the other names in its array are never used.
    for (size_t step = 0; step < sheet.atkData.size(); ++step) Animation(sheet.atkData[step].animATK[step]);
    Animation(sheet.normalMoveData.anim0);
    Animation(sheet.normalMoveData.anim1);
    Skill(sheet.normalMoveData.projectile, sheet.normalMoveData.endTime);
    for (const Projectile& skill : sheet.counterStateData.projectile) {
      // Counter skills are measured against the strike's length, not that of the stance.
      Skill(skill, sheet.counterStateData.counterTime);
    }
    Move(sheet.ultimateMoveData);
    Move(sheet.ultraMoveData);
  }

 private:
  void Move(const StrongMoveData& move) const {
    Animation(move.anim);
    Skill(move.projectile, move.endTime);
    for (const std::string& variant : move.anims) Animation(variant);
    // Variants are checked even when the sheet does not choose by rank, so unused ones must be
    // valid too.
    for (const Projectile& variant : move.projectiles) Skill(variant, move.endTime);
  }

  void Animation(const std::string& animation) const {
    if (!look_.State().HasAnimation(animation)) Fail("its fighter has no animation", animation);
  }

  void Skill(const Projectile& skill, float endTime) const {
    // A skill without a template spawns nothing, so there is nothing to check.
    if (!skill.source) return;
    Node& instance = skill.source->InstantiateInactive();
    // Comes before the checks because `Fail` throws and would otherwise skip it.
    instance.Destroy();
    const std::string& path = skill.source->Path();
    if (!instance.Get<BaseSkill>()) Fail("there is no skill on the root of", path);
    if (instance.layer != FightLayers::kSkill) Fail("the skills' layer is not set on", path);
    // A skill due exactly at the end is refused as well: 1.0 in a move of 1.0 seconds fails.
    if (skill.timeCreate >= endTime) Fail("the move ends before it spawns", path);
  }

  [[noreturn]] void Fail(std::string_view fault, std::string_view value) const {
    throw ContentError(fmt::format("CharacterInfo/{}.json: {} \"{}\"", name_, fault, value));
  }

  std::string name_;
  SkeletonAnimation look_;
};

}  // namespace

INK_CONTENT_CHECK(StatSheets) {
  ConfigTables tables;
  tables.LoadTables();
  for (const HeroDataRecord& hero : tables.configHeroData.records) {
    // A hero whose sheet depends on its rank has every variant checked, not just the one for its
    // present rank.
    for (const std::string& name :
         hero.useLevelDataWithRank ? hero.levelDataWithRanks : std::vector{hero.levelData}) {
      check.Try([&] { SheetCheck("Hero/" + name, FighterKind::Hero, hero.id).Run(); });
    }
  }
  for (int id = 0; id < tables.configFighterNPC.Count(); ++id) {
    // Takes the first entry, the same one that `CharacterInfo::OfComputer` loads.
    const std::string name = "AI_" + tables.configFighterNPC[id].GetLevelData().at(0);
    check.Try([&] { SheetCheck(name, FighterKind::Computer, id).Run(); });
  }
}

}  // namespace ink
