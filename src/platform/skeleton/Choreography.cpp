/*
 * Reads poses and animations from data and bakes them into an `AnimationSet`. Reading splits the
 * text into clauses and checks controls, numbers and times at once, but leaves the names of poses
 * and animations open. `Adopt` can then replace definitions, and `Compile` resolves the names and
 * gives every key a full pose. Definitions are shared as constants, so compiling works on copies.
 */
#include "platform/skeleton/Choreography.h"

#include "platform/skeleton/Rig.h"

namespace ink {
namespace {

// Limits both poses within poses and chains of `like`. Circular names are found by running into
// it, so a longer chain fails even without a circle.
constexpr int kMaxNesting = 12;
constexpr float kDefaultFade = 0.1f;

}  // namespace

void Choreography::Read(const Data& data, const Rig& rig) {
  if (const Data* poses = data.Find("poses")) {
    for (const Data& pose : poses->Members()) ReadPose(pose.Key(), pose, rig);
  }
  if (const Data* animations = data.Find("animations")) {
    for (const Data& animation : animations->Members()) ReadAnimation(animation.Key(), animation, rig);
  }
}

void Choreography::ReadPose(const std::string& name, const Data& text, const Rig& rig) {
  poses_[name] = std::make_shared<Script>(Parse(text, rig));
}

Choreography::Script Choreography::Parse(const Data& text, const Rig& rig) {
  // Must outlive the loop, because the phrases and words are views into it.
  const std::string written = text.As<std::string>();
  Script script{text, {}};
  for (const std::string_view phrase : Split(written, ",")) {
    const std::vector<std::string_view> words = Split(phrase);
    if (words.empty()) text.Fail("an empty clause");
    Clause& clause = script.clauses.emplace_back();
    // A single word is taken as a pose, and is looked up only when compiling.
    if (words.size() == 1) {
      clause.pose = words[0];
      continue;
    }
    const std::optional<int> control = rig.FindControl(words[0]);
    if (!control) text.Fail("unknown control \"" + std::string(words[0]) + '"');
    clause.control = *control;
    clause.relative = words[1] == "by";
    // The numbers start after the control, or after "by": "hip by 0 -2" gives 0 and -2, to be
    // added. Channels beyond the given numbers stay untouched.
    for (size_t i = clause.relative ? 2 : 1; i < words.size(); ++i) {
      if (!FromText(words[i], clause.numbers.emplace_back())) text.Fail("a malformed number");
    }
    // Keeps `Apply` from writing past the end of a control.
    if (clause.numbers.size() > std::tuple_size_v<Control>) text.Fail("too many numbers for a control");
  }
  return script;
}

void Choreography::ReadAnimation(const std::string& name, const Data& data, const Rig& rig) {
  Recipe recipe;
  if (data.IsString()) {
    recipe.like = data.As<std::string>();
    // Kept so that an unknown or circular name, noticed only when compiling, is reported where it
    // was written.
    recipe.source = data;
  } else {
    // With `like`, the keys, events, fade and `partial` come from the model; those written here
    // are not read.
    if (data.Read("like", recipe.like)) {
      recipe.source = data["like"];
    } else {
      ReadKeys(data, rig, recipe);
    }
    data.Read("abstract", recipe.abstract);
    if (const Data* poses = data.Find("poses")) {
      for (const Data& pose : poses->Members()) {
        recipe.poses[pose.Key()] = std::make_shared<Script>(Parse(pose, rig));
      }
    }
  }
  recipes_[name] = std::make_shared<Recipe>(std::move(recipe));
}

void Choreography::ReadKeys(const Data& data, const Rig& rig, Recipe& recipe) {
  Animation& timing = recipe.timing;
  for (const Data& written : data["keys"].Items()) {
    Animation::Key key;
    key.time = written.At(0).As<float>();
    // Strictly rising times keep `Animation::Sample` from dividing by an empty gap between two
    // keys.
    if (timing.keys.empty() ? key.time != 0 : key.time <= timing.Duration()) {
      written.At(0).Fail("keys start at 0 and go forward in time");
    }
    if (written.Items().size() > 2) key.ease = written.At(2).As<Ease>();
    timing.keys.push_back(key);
    // Runs parallel to `timing.keys`: the script at an index makes the pose of the key at that
    // index.
    recipe.keys.push_back(Parse(written.At(1), rig));
  }
  if (timing.keys.size() < 2) data["keys"].Fail("an animation needs two keys");

  // Used only once all keys are read, since the duration is the time of the last one.
  const auto momentOf = [&](const Data& time) {
    const auto seconds = time.As<float>();
    if (seconds < 0 || seconds > timing.Duration()) time.Fail("outside the animation");
    return seconds;
  };
  if (const Data* events = data.Find("events")) {
    for (const Data& event : events->Members()) timing.events.push_back({event.Key(), momentOf(event)});
    // `AnimationState` reports events in this order; those at the same time stay in the order they
    // were read.
    std::ranges::stable_sort(timing.events, {}, &AnimationEvent::time);
  }
  if (const Data* sustain = data.Find("sustain")) timing.sustain = momentOf(*sustain);
  timing.fade = data.Get("fade", kDefaultFade);
  data.Read("partial", recipe.partial);
}

void Choreography::Adopt(const Choreography& style) {
  for (const auto& [name, pose] : style.poses_) poses_[name] = pose;
  for (const auto& [name, recipe] : style.recipes_) recipes_[name] = recipe;
}

AnimationSet Choreography::Compile(const Rig& rig) const {
  Pose setup = rig.RestPose();
  if (const auto stance = poses_.find(kSetupPose); stance != poses_.end()) {
    ControlSet touched;
    // Applied without any animation's own poses, so the setup pose is the same for all. Which
    // controls it touched does not matter here.
    Apply(*stance->second, {}, setup, touched, 0);
  }
  AnimationSet set(setup, rig.Angles());
  for (const auto& [name, recipe] : recipes_) {
    // Still usable as a model, since `like` looks among all recipes.
    if (recipe->abstract) continue;
    Animation animation = Compile(*recipe, {}, setup, 0);
    animation.name = name;
    set.Add(std::move(animation));
  }
  return set;
}

Animation Choreography::Compile(const Recipe& recipe, Poses own, const Pose& setup, int depth) const {
  // `insert` keeps what is already there, so the poses of the animation that refers to a model win
  // over the model's own of the same name, all along the chain.
  own.insert(recipe.poses.begin(), recipe.poses.end());
  if (!recipe.like.empty()) {
    const auto model = recipes_.find(recipe.like);
    if (model == recipes_.end()) recipe.source.Fail("unknown animation");
    if (depth > kMaxNesting) recipe.source.Fail("an animation is made from itself");
    return Compile(*model->second, std::move(own), setup, depth + 1);
  }
  Animation animation = recipe.timing;
  for (size_t i = 0; i < recipe.keys.size(); ++i) {
    // Each key starts afresh from the setup pose, so nothing carries over from the key before.
    animation.keys[i].pose = setup;
    Apply(recipe.keys[i], own, animation.keys[i].pose, animation.keyed, 0);
  }
  // A partial animation keys just the controls that some key of it touches, and leaves the rest to
  // the tracks below.
  if (!recipe.partial) animation.keyed.set();
  return animation;
}

// Later clauses work on the result of earlier ones: "hip 0 22, hip by 0 -2" ends at 0 and 20.
void Choreography::Apply(const Script& script, const Poses& own, Pose& pose, ControlSet& touched,
                         int depth) const {
  if (depth > kMaxNesting) script.source.Fail("a pose is made from itself");
  for (const Clause& clause : script.clauses) {
    if (clause.pose.empty()) {
      Control& control = pose.controls[clause.control];
      for (size_t i = 0; i < clause.numbers.size(); ++i) {
        control[i] = clause.numbers[i] + (clause.relative ? control[i] : 0);
      }
      touched.set(clause.control);
      continue;
    }
    // `own` is passed down too, so a shared pose picks up the animation's replacements for the
    // poses it names. An own pose that names itself finds itself again, not the shared one, and
    // fails as circular.
    const Poses& poses = own.contains(clause.pose) ? own : poses_;
    const auto named = poses.find(clause.pose);
    if (named == poses.end()) script.source.Fail("unknown pose \"" + clause.pose + '"');
    Apply(*named->second, own, pose, touched, depth + 1);
  }
}

}  // namespace ink
