/*
 * Turns the text notation of gear into flat shapes bound to the rig's slots. Each member of the
 * data names one or more slots and holds lines that either start a motion or describe a shape,
 * perhaps with copies. A line is split into words, its operands are sorted into numbers and
 * points, and its curves are cut into straight pieces before the counts are checked. Shapes are
 * gathered per member, because the tip of a motion is known only once all the shapes that share it
 * have been read. Malformed input is reported through `Fail` on the piece of data it came from.
 */
#include "platform/skeleton/Gear.h"

#include <span>

#include "platform/skeleton/Rig.h"

namespace ink {
namespace {

/// Curves, and the straight edges of cloth, are cut into pieces about this long.
constexpr float kCurveStep = 1.5f;
constexpr float kClothStep = 3;
constexpr int kMinCurvePieces = 3;
constexpr int kMaxCurvePieces = 10;

// A point of a path as written. A control knot, marked with "~", bends the path without lying on
// it.
struct Knot {
  Vec2 position{0};
  bool isControl = false;
};

/// The numbers and points that follow a line's leading words.
struct Operands {
  // Numbers and points each keep their own order, but not how they were interleaved, so sizes may
  // stand before or after the points.
  std::vector<float> numbers;
  std::vector<Knot> knots;
};

Operands ReadOperands(std::span<const std::string_view> words, const Data& source) {
  Operands operands;
  for (std::string_view word : words) {
    bool ok = false;
    // A comma makes a word a point: "~3,4" is a control knot at (3, 4), while "2.5" is a number.
    if (const size_t comma = word.find(','); comma != std::string_view::npos) {
      Knot& knot = operands.knots.emplace_back();
      knot.isControl = word.starts_with('~');
      // The flag counts as 0 or 1 here and so skips the "~".
      ok = FromText(word.substr(0, comma).substr(knot.isControl), knot.position.x) &&
           FromText(word.substr(comma + 1), knot.position.y);
    } else {
      ok = FromText(word, operands.numbers.emplace_back());
    }
    if (!ok) source.Fail("\"" + std::string(word) + "\" is no number or point");
  }
  return operands;
}

Paint ReadPaint(std::string_view word, const Data& source) {
  Paint paint;
  // The alpha has to come off first, since the shade signs are looked for at the end of what is
  // left. "main--@0.5" gives alpha 0.5, shade -2 and the name "main".
  if (const size_t at = word.find('@'); at != std::string_view::npos) {
    if (!FromText(word.substr(at + 1), paint.alpha)) source.Fail("a malformed alpha");
    word = word.substr(0, at);
  }
  for (; word.ends_with('+') || word.ends_with('-'); word.remove_suffix(1)) {
    paint.shade += word.back() == '+' ? 1 : -1;
  }
  paint.name = word;
  return paint;
}

/// A control knot pulls a quadratic curve; between two of them the curve passes through their middle.
std::vector<Vec2> Flatten(const std::vector<Knot>& knots, bool closed, bool isCloth) {
  std::vector<Vec2> points;
  const auto add = [&](Vec2 point) {
    // Skips a point equal to the one before it, such as the start of a curve that leaves a corner
    // already added.
    if (points.empty() || points.back() != point) points.push_back(point);
  };
  const size_t count = knots.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 here = knots[i].position;
    const Knot& next = knots[(i + 1) % count];
    if (!knots[i].isControl) {
      add(here);
      // Cloth bends only at its points, so its straight edges need extra ones. An edge of 10 units
      // is cut into 4 pieces by 3 inner points. An edge beside a control knot is left to the
      // curve, and the last knot of an open path has no edge after it.
      if (!isCloth || next.isControl || (!closed && i + 1 == count)) continue;
      const float pieces = std::ceil(glm::distance(here, next.position) / kClothStep);
      for (float piece = 1; piece < pieces; ++piece) add(Lerp(here, next.position, piece / pieces));
      continue;
    }
    const auto endToward = [&](const Knot& other) {
      return other.isControl ? (here + other.position) * 0.5f : other.position;
    };
    // Neighbours wrap around the list, which closes an area. An open path should therefore begin
    // and end with plain knots.
    const Vec2 from = endToward(knots[(i + count - 1) % count]);
    const Vec2 to = endToward(next);
    const float length = glm::distance(from, here) + glm::distance(here, to);
    const int pieces = std::clamp(static_cast<int>(length / kCurveStep), kMinCurvePieces, kMaxCurvePieces);
    // Stops short of the curve's end, which the next knot adds. For (0,0), ~(10,0), (10,10) the
    // length of 20 asks for 13 pieces, capped at 10, and the middle one starts at (7.5, 2.5).
    for (int piece = 0; piece < pieces; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces);
      add(Lerp(Lerp(from, here, t), Lerp(here, to, t), t));
    }
  }
  return points;
}

// `Figure` indexes sizes and points by kind without checking, and places points in an array of
// `kMaxPoints`. A new kind, or a new use of a size, has to be reflected here.
bool IsWellFormed(const Shape& shape) {
  const size_t sizes = shape.sizes.size();
  const size_t points = shape.points.size();
  if (points > Shape::kMaxPoints) return false;
  switch (shape.kind) {
    case Primitive::shape:
    case Primitive::patch:
    case Primitive::flare: return sizes == 0 && points >= 3;
    case Primitive::rod:
    case Primitive::line: return sizes == 1 && points >= 2;
    case Primitive::sleeve:
    case Primitive::limb: return (sizes == 2 || sizes == 3) && points == 2;
    case Primitive::ring: return sizes == 2 && points >= 1;
    default: return sizes == 1 && points >= 1;
  }
}

Shape ReadShape(std::span<const std::string_view> words, const Motion& motion, const Data& source) {
  Shape shape;
  if (words.size() < 3 || !FromText(words[0], shape.kind)) source.Fail("unknown kind of shape");
  shape.paint = ReadPaint(words[1], source);
  shape.motion = motion;
  shape.source = source;
  const Operands operands = ReadOperands(words.subspan(2), source);
  shape.sizes = operands.numbers;
  shape.points = Flatten(operands.knots, shape.IsArea(), shape.IsPath() && motion.kind == MotionKind::sway);
  // Checked after flattening, because curves and cloth add points that count toward the limit.
  if (!IsWellFormed(shape)) source.Fail("the wrong count of sizes or points for this kind of shape");
  return shape;
}

/// The transforms of the copies that "mirror x", "fan count degrees pivot" or "row count step" asks for.
std::vector<Affine> ReadCopies(std::string_view how, const Operands& operands, const Data& source) {
  const auto& [numbers, knots] = operands;
  if (how == "mirror" && numbers.size() == 1 && knots.empty()) {
    // Reflects about the line x = a, by x' = 2a - x: with a = 5, a point at 3 goes to 7.
    return {Affine::From({2 * numbers[0], 0}, 0, {-1, 1})};
  }
  const bool isFan = how == "fan";
  if ((!isFan && how != "row") || numbers.size() != (isFan ? 2u : 1u) || knots.size() != 1) {
    source.Fail("malformed copies");
  }
  std::vector<Affine> copies;
  const Vec2 point = knots[0].position;
  // The count includes the original, so a fan of 4 at 90 degrees makes three copies, at 90, 180
  // and 270. A count of 1 or less makes none.
  for (float i = 1; i < numbers[0]; ++i) {
    // Moves the pivot to the origin, turns, and moves it back.
    copies.push_back(isFan ? Affine::From(point, numbers[1] * i) * Affine::From(-point)
                           : Affine::From(point * i));
  }
  return copies;
}

/// Reads the lines of one slot. A motion holds until the next; "|" after a shape asks for copies of it.
class SlotReader {
 public:
  void Read(const Data& line) {
    // The words are views into this string, so it has to outlive them.
    const std::string text = line.As<std::string>();
    const std::vector<std::string_view> words = Split(text);
    if (words.empty()) line.Fail("an empty line");
    // Motions are tried first, so no kind of shape may share a name with a kind of motion.
    if (const std::optional<MotionKind> kind = ParseEnum<MotionKind>(words[0])) {
      StartMotion(*kind, ReadOperands(std::span(words).subspan(1), line), line);
      return;
    }
    const auto bar = std::ranges::find(words, "|");
    const Shape shape = ReadShape({words.begin(), bar}, motion_, line);
    shapes_.push_back(shape);
    if (bar == words.end()) return;
    if (bar + 1 == words.end()) line.Fail("malformed copies");
    for (const Affine& copy : ReadCopies(bar[1], ReadOperands({bar + 2, words.end()}, line), line)) {
      // Every copy is made from the original, not from the copy before it. Only the points are
      // transformed; the motion keeps its pivot, so the copies move about the same spot.
      for (Vec2& point : shapes_.emplace_back(shape).points) point = copy.Apply(point);
    }
  }

  // Gives all shapes read since the last motion line their common tip, copies included. Calling it
  // again without new shapes changes nothing, so `Gear::Read` can call it for each slot.
  const std::vector<Shape>& Finish() {
    Vec2 tip = motion_.pivot;
    const std::span moving = std::span(shapes_).subspan(motionStart_);
    for (const Shape& shape : moving) {
      for (const Vec2 point : shape.points) {
        if (glm::distance(point, motion_.pivot) > glm::distance(tip, motion_.pivot)) tip = point;
      }
    }
    for (Shape& shape : moving) shape.motion.tip = tip;
    motionStart_ = shapes_.size();
    return shapes_;
  }

 private:
  void StartMotion(MotionKind kind, const Operands& operands, const Data& line) {
    // Must run before `motion_` is replaced, since the earlier shapes measure their tip from the
    // old pivot.
    Finish();
    motion_ = {kind};
    if (kind == MotionKind::still) return;
    if (operands.numbers.size() != 1 || operands.knots.size() != 1) line.Fail("needs an amount and a pivot");
    motion_.amount = operands.numbers[0];
    motion_.pivot = operands.knots[0].position;
  }

  std::vector<Shape> shapes_;
  Motion motion_;
  // Index of the first shape whose tip is still to be set.
  size_t motionStart_ = 0;
};

}  // namespace

Gear Gear::Read(const Data& data, const Rig& rig) {
  Gear gear;
  for (const Data& member : data.Members()) {
    if (member.Key() == "reach") {
      gear.reach = member.As<float>();
      continue;
    }
    // A fresh reader for each member, so a motion does not carry over into the next one.
    SlotReader reader;
    for (const Data& line : member.Items()) reader.Read(line);
    for (const std::string_view name : Split(member.Key())) {
      const std::optional<int> slot = rig.FindSlot(name);
      if (!slot) member.Fail("unknown slot \"" + std::string(name) + '"');
      // Each named slot gets its own copies, so one drawing can serve, say, both hands.
      for (const Shape& shape : reader.Finish()) gear.shapes.emplace_back(shape).slot = *slot;
    }
  }
  return gear;
}

}  // namespace ink
