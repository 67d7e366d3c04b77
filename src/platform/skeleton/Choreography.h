#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Data.h"
#include "platform/skeleton/Animation.h"

namespace ink {

class Rig;

/// Named poses and the animations keyed from them, as they were written. Names are resolved only by
/// `Compile`, so laying a style's poses over a shared library restyles every animation that uses them.
///
/// A pose is a list of clauses between commas, applied in order: the name of another pose, or a control
/// with its leading numbers ("hip 0 22"), or amounts to add to them ("hip by 0 -2").
class Choreography {
 public:
  /// Every key starts from the pose of this name, unless its animation is `partial`.
  static constexpr std::string_view kSetupPose = "stance";

  /// Reads the members `poses` and `animations`, where they are present.
  void Read(const Data& data, const Rig& rig);
  void ReadPose(const std::string& name, const Data& text, const Rig& rig);
  /// `data` is an animation of its own, or the name of another, or another one (`like`) with other `poses`.
  void ReadAnimation(const std::string& name, const Data& data, const Rig& rig);

  /// Takes over everything that `style` defines, in place of what has the same name here.
  void Adopt(const Choreography& style);

  /// Leaves out the animations marked `abstract`. Throws `ContentError` for an unknown or circular name.
  AnimationSet Compile(const Rig& rig) const;

 private:
  struct Clause {
    std::string pose;  ///< Empty when the clause sets a control.
    int control = 0;
    bool relative = false;
    std::vector<float> numbers;
  };
  struct Script {
    Data source;
    std::vector<Clause> clauses;
  };
  using Poses = std::map<std::string, std::shared_ptr<const Script>, std::less<>>;

  struct Recipe {
    Data source;
    std::string like;
    Poses poses;
    bool abstract = false;
    bool partial = false;
    Animation timing;  ///< Complete, but for the poses of its keys.
    std::vector<Script> keys;
  };

  static Script Parse(const Data& text, const Rig& rig);
  static void ReadKeys(const Data& data, const Rig& rig, Recipe& recipe);
  Animation Compile(const Recipe& recipe, Poses own, const Pose& setup, int depth) const;
  void Apply(const Script& script, const Poses& own, Pose& pose, ControlSet& touched, int depth) const;

  Poses poses_;
  std::map<std::string, std::shared_ptr<const Recipe>, std::less<>> recipes_;
};

}  // namespace ink
