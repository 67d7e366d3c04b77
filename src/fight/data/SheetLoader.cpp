/*
 * Builds a stat sheet from layers of JSON and keeps it for the run. `Load` looks in a global map
 * and on a miss calls `ReadSheet`, which lays archetypes, moves and the sheet's own figures over
 * one another and converts the result once. That conversion descends through the `FromData`
 * overloads, one for each kind of record, which also refuse figures that contradict each other.
 * Since the checks run on the merged data, a layer need not be complete by itself.
 */
#include <map>

#include <fmt/core.h>

#include "fight/data/CharacterInfo.h"
#include "platform/base/Assets.h"
#include "platform/base/Data.h"
#include "platform/base/Global.h"
#include "platform/base/Saturate.h"
#include "platform/scene/Template.h"

// Reads the stat sheets. The readers of the records are static rather than in the unnamed namespace, where
// `Data` would not find them.
namespace ink {

// Also reads a `Projectile`, which adds no fields and so has no reader of its own.
static void FromData(const Data& data, TimedSpawn& spawn) {
  data.Read("template", spawn.source);
  data.Read("timeCreate", spawn.timeCreate);
  data.Read("offset", spawn.offset);
  data.Read("isAutoDestroy", spawn.isAutoDestroy);
}

static void FromData(const Data& data, ParticleEffect& effect) {
  // The cast selects the reader of the base part; without it this overload would call itself
  // without end.
  FromData(data, static_cast<TimedSpawn&>(effect));
  data.Read("lifeTime", effect.lifeTime);
}

static void FromData(const Data& data, StrongMoveData& move) {
  data.Read("useDataWithRankUp", move.useDataWithRankUp);
  data.Read("anim", move.anim);
  data.Read("projectile", move.projectile);
  data.Read("anims", move.anims);
  data.Read("projectiles", move.projectiles);
  data.Read("prepareFx", move.prepareFx);
  data.Read("auraFx", move.auraFx);
  data.Require("endTime", move.endTime);
  data.Read("chargeEnergyTime", move.chargeEnergyTime);
  data.Read("pushSpeed", move.pushSpeed);
  data.Require("kiCost", move.kiCost);
  data.Read("flash", move.flash);
  data.Read("flashDelta", move.flashDelta);
  data.Read("zoomSize", move.zoomSize);
  data.Read("hasRanger", move.hasRanger);
  data.Read("ranger", move.ranger);
  // A hero picks from these lists by its rank-up count, and an empty one has nothing to pick.
  // `prepareFx` is picked the same way but may be empty, as a move can do without effects.
  if (move.useDataWithRankUp && (move.anims.empty() || move.projectiles.empty())) {
    data.Fail("a move with variants by rank needs \"anims\" and \"projectiles\"");
  }
}

static void FromData(const Data& data, UltimateMoveData& move) {
  FromData(data, static_cast<StrongMoveData&>(move));
  data.Read("flashTime", move.flashTime);
}

static void FromData(const Data& data, UltraMoveData& move) {
  FromData(data, static_cast<StrongMoveData&>(move));
  data.Read("rightProjectile", move.rightProjectile);
}

static void FromData(const Data& data, NormalMoveData& move) {
  data.Read("projectile", move.projectile);
  data.Read("particleFx", move.particleFx);
  data.Read("anim0", move.anim0);
  data.Read("anim1", move.anim1);
  data.Require("endTime", move.endTime);
  data.Require("kiCost", move.kiCost);
}

static void FromData(const Data& data, SuperMoveData& move) {
  data.Read("pushSound", move.pushSound);
  data.Read("atkSound", move.atkSound);
  data.Require("moveTime", move.moveTime);
  data.Require("endMoveTime", move.endMoveTime);
  data.Require("endAtkTime", move.endAtkTime);
  data.Require("spdMax", move.spdMax);
  data.Read("friction", move.friction);
}

static void FromData(const Data& data, ChargeEnergyData& charge) {
  data.Require("recoverySpd", charge.recoverySpd);
  data.Read("waitTime", charge.waitTime);
  data.Read("tranformTime", charge.tranformTime);
}

static void FromData(const Data& data, AtkStateData& step) {
  // The keys are numbered from 0, as in "animATK_0", and their count follows the size of the
  // array.
  for (size_t i = 0; i < step.animATK.size(); ++i) data.Read(fmt::format("animATK_{}", i), step.animATK[i]);
  data.Read("fx", step.fx);
  data.Read("spdMax", step.spdMax);
  data.Read("atkSound", step.atkSound);
  data.Read("friction", step.friction);
  data.Read("moveTime", step.moveTime);
  data.Require("endTime", step.endTime);
  data.Require("changeTime", step.changeTime);
  data.Read("useDelayAttack", step.useDelayAttack);
  data.Read("delayAttack", step.delayAttack);
  // Equal times are refused too: with both at 0.4 there would be no moment left in which to chain
  // the next step.
  if (step.changeTime >= step.endTime) data.Fail("the step ends before the next can follow");
}

static void FromData(const Data& data, CounterStateData& counter) {
  data.Read("spd", counter.spd);
  data.Read("moveTime", counter.moveTime);
  data.Read("friction", counter.friction);
  data.Require("endTime", counter.endTime);
  data.Require("counterTime", counter.counterTime);
  data.Read("projectile", counter.projectile);
  data.Read("particleFx", counter.particleFx);
}

static void FromData(const Data& data, DashStateData& dash) {
  data.Require("waitTime", dash.waitTime);
  data.Require("changeTime", dash.changeTime);
  data.Require("endTime", dash.endTime);
  data.Require("kiCost", dash.kiCost);
}

/// Hits and sounds are members named after their index, so that a sheet can change a single figure of one.
template <class Index>
static Index IndexOf(const Data& member) {
  // The member's key is the name of the enumerator, so renaming an enumerator breaks the sheets
  // that use it. An unknown key fails instead of being skipped, which brings spelling mistakes to
  // light.
  const std::optional<Index> index = ParseEnum<Index>(member.Key());
  if (!index) member.Fail("unknown name");
  return *index;
}

static void FromData(const Data& data, HitData& hit) {
  // The index comes from the key under which the record stands, so a hit can only be read as a
  // named member, not as an item of a list.
  hit.index = IndexOf<HitDataIndexName>(data);
  data.Read("hitType", hit.hitType);
  data.Read("hitDirection", hit.hitDirection);
  data.Require("dame", hit.dame);
  data.Read("hitFx", hit.hitFx);
  data.Read("useFxWithRankUp", hit.useFxWithRankUp);
  data.Read("hitFxs", hit.hitFxs);
  data.Read("hitSound", hit.hitSound);
  data.Read("pushForce", hit.pushForce);
  data.Read("friction", hit.friction);
  data.Read("stunTime", hit.stunTime);
  data.Read("moveTime", hit.moveTime);
  data.Read("canCounter", hit.canCounter);
  data.Read("canBreakBlock", hit.canBreakBlock);
  // Checked after both values are known, since the index comes from the key and the flag from the
  // body.
  if (hit.index == HitDataIndexName::COUNTER && hit.canCounter) data.Fail("a counter cannot be countered");
}

static void FromData(const Data& data, SoundData& sound) {
  sound.soundIndex = IndexOf<SoundIndex>(data);
  data.Require("clip", sound.clip);
  data.Read("volume", sound.volume);
  data.Read("pitch", sound.pitch);
  data.Read("isLoop", sound.isLoop);
}

static void FromData(const Data& data, CharacterInfo& sheet) {
  data.Require("fighterName", sheet.fighterName);
  // Falls back to the fighter's name, which must therefore be read first.
  sheet.animatorController = data.Get("animatorController", sheet.fighterName);
  data.Require("maxHP", sheet.maxHP);
  data.Read("def", sheet.def);
  data.Read("coolDownZorv", sheet.coolDownZorv);
  data.Read("coolDownUltra", sheet.coolDownUltra);
  data.Require("moveSpd", sheet.moveSpd);
  data.Require("normalMoveData", sheet.normalMoveData);
  data.Require("ultimateMoveData", sheet.ultimateMoveData);
  data.Require("ultraMoveData", sheet.ultraMoveData);
  data.Require("superMoveData", sheet.superMoveData);
  data.Require("chargeEnergyData", sheet.chargeEnergyData);
  data.Require("counterStateData", sheet.counterStateData);
  data.Require("dashStateData", sheet.dashStateData);
  // Every combo step is required, under the keys "0", "1" and so on, up to the size of the array.
  for (size_t i = 0; i < sheet.atkData.size(); ++i)
    data["atkData"].Require(std::to_string(i), sheet.atkData[i]);
  for (const Data& sound : data["sounds"].Members()) sheet.soundData.push_back(sound.As<SoundData>());

  // One factor for all hits lets a sheet reuse the blows of its archetype at another strength. It
  // is applied once, here, so the damage formulas later see the scaled figure as their base.
  const double damageScale = data.Get("damageScale", 1.0);
  for (const Data& member : data["hits"].Members()) {
    HitData& hit = sheet.hitDataList.emplace_back(member.As<HitData>());
    // Keeps a weak hit from being rounded away: 3 at a scale of 0.1 rounds to 0 and is raised to
    // 1. A hit with a base of 0 stays at 0, because the lower bound is then 0 as well.
    hit.dame = std::max(RoundToInt(hit.dame * damageScale), std::min(hit.dame, 1));
  }
}

namespace {

// A map keeps its elements in place as it grows, which the references that `Load` hands out rely
// on; a vector or a flat map would not do. The transparent comparison finds a `string_view`
// without making a string of it.
struct LoadedSheets {
  std::map<std::string, CharacterInfo, std::less<>> byName;
};

std::string PathOf(std::string_view name) { return fmt::format("CharacterInfo/{}.json", name); }

// The file is looked for first, so that a wrong name is reported at the entry that gives it.
Data LoadNamed(std::string_view folder, const Data& name) {
  const std::string path = fmt::format("{}/{}.json", folder, name.As<std::string>());
  if (!Assets::Exists(path)) name.Fail("there is no " + path);
  return Data::Load(path);
}

/// The common archetype, those that the sheet is like, its moves, and last the sheet's own figures.
CharacterInfo ReadSheet(std::string_view name) {
  const Data own = Data::Load(PathOf(name));
  Data merged = Data::Load(PathOf("archetypes/base"));
  // Each archetype goes over the result so far, so when two set the same figure the later in the
  // list wins.
  for (const Data& archetype : own["like"].Items()) {
    merged = LoadNamed("CharacterInfo/archetypes", archetype).Over(merged);
  }
  const Data moves = LoadNamed("moves", own["moves"]);
  // The order decides who wins: the sheet's own figures override its moves, and the moves override
  // the archetypes.
  merged = own.Over(moves.Over(merged));
  CharacterInfo sheet = merged.As<CharacterInfo>();
  // Has to follow the conversion, as nothing has been read before it. It catches members that no
  // reader asked for, such as a misspelt optional key that would otherwise leave its default in
  // force.
  merged.RejectUnread();
  return sheet;
}

}  // namespace

// The sheet is read in full before it is put in the map, so one that throws leaves no entry behind
// and is read again at the next call.
const CharacterInfo& CharacterInfo::Load(std::string_view name) {
  auto& sheets = Global<LoadedSheets>().byName;
  const auto known = sheets.find(name);
  return known != sheets.end() ? known->second : sheets.emplace(name, ReadSheet(name)).first->second;
}

}  // namespace ink
