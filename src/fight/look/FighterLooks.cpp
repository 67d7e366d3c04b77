/*
 * Builds fighters' skeleton data from JSON files and keeps it by kind and id. One Library, reached
 * through Global, holds the shared rig, gear, motions, styles and builds; Get asks it for a look,
 * and Make puts that look together on the first request. The free functions around it turn ids
 * into paths, count look files and read a template's choice of fighter.
 */
#include "fight/look/FighterLooks.h"

#include <map>

#include "fight/look/Wardrobe.h"
#include "platform/base/Assets.h"
#include "platform/base/Global.h"
#include "platform/scene/TemplateReader.h"
#include "platform/skeleton/Choreography.h"

namespace ink::FighterLooks {
namespace {

constexpr std::string_view kFolder = "characters/DataAssets/";
// Entry i of a look's `casts` list is stored under name i here, so the order matters.
constexpr std::array<const char*, 2> kCastNames{"Skill_Ultimate_1", "Skill_Ultra_1"};

/// What all looks are made from, and the looks made so far.
class Library {
 public:
  // The member initialisers have already loaded rig_ and wardrobe_ when this body runs; the reads
  // below need the rig.
  Library() {
    for (const std::string& path : Assets::List("characters/motion", ".json")) ReadMotion(path, motion_);
    for (const std::string& path : Assets::List("characters/styles", ".json")) {
      // A style goes by its file name without folder or extension, which is the name a look lists
      // in `styles`.
      ReadMotion(path, styles_[std::filesystem::path(path).stem().string()]);
    }
    const Data builds = Data::Load("characters/builds.json");
    for (const Data& build : builds.Members()) builds_[build.Key()] = rig_->ReadBuild(build);
    builds.RejectUnread();
  }

  const std::shared_ptr<const SkeletonData>& Get(FighterKind kind, int id) {
    // The entry exists before the look does: if Make throws, it stays null and the next call tries
    // again. References to it stay valid as the map grows, because std::map does not move its
    // elements.
    std::shared_ptr<const SkeletonData>& look = looks_[{kind, id}];
    if (!look) look = Make(PathOf(kind, id));
    return look;
  }

 private:
  static std::shared_ptr<const Rig> LoadRig() {
    const Data data = Data::Load("characters/rig.json");
    auto rig = std::make_shared<Rig>(data);
    data.RejectUnread();
    return rig;
  }

  /// The look file, laid over the one that it is `like`.
  static Data LoadLook(const std::string& path) {
    const Data look = Data::Load(path + ".json");
    const Data* like = look.Find("like");
    if (!like) return look;
    const std::string modelPath = std::string(kFolder) + like->As<std::string>() + ".json";
    if (!Assets::Exists(modelPath)) like->Fail("unknown look");
    const Data model = Data::Load(modelPath);
    // Likeness goes one level deep, so chains and circles of looks cannot arise.
    if (model.Has("like")) like->Fail("this look is itself like another");
    return look.Over(model);
  }

  void ReadMotion(const std::string& path, Choreography& into) const {
    const Data data = Data::Load(path);
    into.Read(data, *rig_);
    data.RejectUnread();
  }

  AnimationSet Animate(const Data& look) const {
    // A copy, so that what this look adds does not reach the shared motions. Styles come next, in
    // the order listed, and the look's own entries after them.
    Choreography motion = motion_;
    const std::string names = look.Get<std::string>("styles", "");
    for (const std::string_view name : Split(names)) {
      const auto style = styles_.find(name);
      if (style == styles_.end()) look["styles"].Fail("unknown style");
      motion.Adopt(style->second);
    }
    motion.Read(look, *rig_);
    if (const Data* stance = look.Find(Choreography::kSetupPose))
      motion.ReadPose(stance->Key(), *stance, *rig_);
    if (const Data* casts = look.Find("casts")) {
      if (casts->Items().size() != kCastNames.size()) casts->Fail("expected two casts");
      for (size_t i = 0; i < kCastNames.size(); ++i) motion.ReadAnimation(kCastNames[i], casts->At(i), *rig_);
    }
    return motion.Compile(*rig_);
  }

  std::shared_ptr<const SkeletonData> Make(const std::string& path) const {
    const Data look = LoadLook(path);
    const auto build = builds_.find(look["build"].As<std::string>());
    if (build == builds_.end()) look["build"].Fail("unknown build");
    const Palette palette = wardrobe_.PaletteOf(look);

    auto data = std::make_shared<SkeletonData>();
    data->name = path;
    data->rig = rig_;
    data->build = build->second;
    // This scales the look's own copy of the build: a build of size 1.2 in a look of size 1.5 ends
    // up at 1.8.
    data->build.size *= look.Get("size", 1.0f);
    data->animations = Animate(look);
    data->skins = wardrobe_.Dress(look["skins"], palette, kSkinCount);
    data->color = palette.at("main");
    // LoadLook has dealt with `like` already; asking for it here only counts it as read, before
    // RejectUnread objects to keys nobody asked for.
    look.Find("like");
    look.RejectUnread();
    return data;
  }

  // Must stay above wardrobe_, which is initialised from *rig_: members are initialised in the
  // order they are declared.
  std::shared_ptr<const Rig> rig_ = LoadRig();
  Wardrobe wardrobe_{*rig_};
  Choreography motion_;
  std::map<std::string, Choreography, std::less<>> styles_;
  std::map<std::string, Build> builds_;
  std::map<std::pair<FighterKind, int>, std::shared_ptr<const SkeletonData>> looks_;
};

}  // namespace

std::string PathOf(FighterKind kind, int id) {
  return std::string(kFolder) + (kind == FighterKind::Hero ? "Players/" : "Enemys/") + std::to_string(id);
}

int Count(FighterKind kind) {
  // Counting stops at the first gap: with files 0, 1 and 3 the result is 2.
  int count = 0;
  while (Assets::Exists(PathOf(kind, count) + ".json")) ++count;
  return count;
}

std::shared_ptr<const SkeletonData> Get(FighterKind kind, int id) { return Global<Library>().Get(kind, id); }

Color ColorOf(FighterKind kind, int id) { return Get(kind, id)->color; }

std::optional<Choice> ReadChoice(TemplateReader& reader) {
  Choice choice;
  // `computer` is tried first, and `hero` is not read when it is found.
  if (reader.Read("computer", choice.id)) {
    choice.kind = FighterKind::Computer;
  } else if (!reader.Read("hero", choice.id)) {
    return std::nullopt;
  }
  reader.Read("skin", choice.skin);
  return choice;
}

}  // namespace ink::FighterLooks
