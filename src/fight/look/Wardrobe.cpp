/*
 * Turns a look's list of outfits into finished skins. The constructor loads the common palette and
 * the gear, and PaletteOf lays a look's colours over that palette. Dress then walks through the
 * outfits: Change edits one running list of worn pieces, and Sew makes a skin of that list after
 * each outfit.
 */
#include "fight/look/Wardrobe.h"

#include "platform/base/Assets.h"

namespace ink {
namespace {

constexpr std::string_view kBody = "body";
constexpr std::string_view kFarBody = "far";
constexpr std::string_view kMain = "main";
constexpr std::string_view kOutline = "ink";

/// Each step of shade moves a colour this far toward white, or toward a cool shadow.
constexpr float kShadeStep = 0.32f;
constexpr Color kShadow = Color::Rgb(0x24166b);

void ReadColors(const Data& colors, Palette& palette) {
  for (const Data& color : colors.Members()) palette[color.Key()] = color.As<Color>();
}

Color Mix(const Shape& shape, std::string_view name, const Palette& palette) {
  const auto found = palette.find(name);
  // Fail has to throw here, since `found` is dereferenced further down.
  if (found == palette.end()) shape.source.Fail("unknown colour \"" + std::string(name) + '"');
  const Paint& paint = shape.paint;
  // Shade 2 goes 0.64 of the way to white and shade -1 goes 0.32 of the way to kShadow; shade 4
  // would give 1.28 and is held at 1. Shade 0 leaves the colour as it is.
  const float amount = Clamp01(static_cast<float>(std::abs(paint.shade)) * kShadeStep);
  return Lerp(found->second, paint.shade > 0 ? Color::White() : kShadow, amount).WithAlpha(paint.alpha);
}

/// Removes what follows `mark` from `word`, and returns it.
std::string_view CutSuffix(std::string_view& word, char mark) {
  // With '*', "cape*1.2" leaves "cape" in `word` and returns "1.2". The result is empty both when
  // the mark is missing and when nothing follows it.
  const size_t at = word.find(mark);
  if (at == std::string_view::npos) return {};
  const std::string_view suffix = word.substr(at + 1);
  word = word.substr(0, at);
  return suffix;
}

}  // namespace

Wardrobe::Wardrobe(const Rig& rig) {
  ReadColors(Data::Load("characters/palette.json"), palette_);
  for (const std::string& path : Assets::List("characters/gear", ".json")) {
    const Data file = Data::Load(path);
    for (const Data& gear : file.Members()) {
      // emplace keeps the existing entry on a duplicate name, so gear names must be unique across
      // all the files.
      const bool isNew = gear_.emplace(gear.Key(), std::make_shared<Gear>(Gear::Read(gear, rig))).second;
      if (!isNew) gear.Fail("there is other gear of this name");
    }
  }
}

Palette Wardrobe::PaletteOf(const Data& look) const {
  Palette palette = palette_;
  const Data& colors = look["colors"];
  for (const Data& color : colors.Members()) {
    if (!palette.contains(color.Key())) color.Fail("the common palette has no colour of this name");
  }
  // Eyes take the look's main colour by default. This is set before the look's colours are read,
  // so that an `eye` among them wins.
  palette["eye"] = colors[kMain].As<Color>();
  ReadColors(colors, palette);
  return palette;
}

std::vector<Skin> Wardrobe::Dress(const Data& outfits, const Palette& palette, size_t count) const {
  if (outfits.Items().empty() || outfits.Items().size() > count) outfits.Fail("the wrong number of skins");
  std::vector<Piece> worn;
  // The body is worn like any other piece, put on before the first outfit.
  Change(worn, kBody, outfits);
  std::vector<Skin> skins;
  for (const Data& outfit : outfits.Items()) {
    const std::string text = outfit.As<std::string>();
    for (const std::string_view word : Split(text)) Change(worn, word, outfit);
    skins.push_back(Sew(worn, palette));
  }
  // With two outfits and a count of 4, skins 3 and 4 are copies of skin 2; the names are given
  // afterwards so that the copies get their own.
  skins.resize(count, Skin(skins.back()));
  for (size_t i = 0; i < count; ++i) skins[i].name = std::to_string(i + 1);
  return skins;
}

void Wardrobe::Change(std::vector<Piece>& worn, std::string_view word, const Data& source) const {
  const bool takeOff = word.starts_with('-');
  // Drops one character when there is a minus sign and none otherwise.
  word.remove_prefix(takeOff);
  Piece piece;
  // The size is cut off before the colour, so it must come last: "cape:trim*1.2" yields 1.2, then
  // "trim", then "cape".
  const std::string_view scale = CutSuffix(word, '*');
  if (!scale.empty() && !FromText(scale, piece.scale)) source.Fail("a malformed size");
  piece.dye = CutSuffix(word, ':');
  if (!piece.dye.empty() && !palette_.contains(piece.dye)) source.Fail("unknown colour \"" + piece.dye + '"');
  const auto found = gear_.find(word);
  if (found == gear_.end()) source.Fail("unknown gear \"" + std::string(word) + '"');
  piece.gear = found->second;

  // Pieces match by gear alone, so "-cape" also takes off a "cape:trim". Putting on gear that is
  // already worn replaces its colour and size but keeps its place in the list.
  const auto same = std::ranges::find(worn, piece.gear, &Piece::gear);
  if (takeOff) {
    if (same == worn.end()) source.Fail("\"" + std::string(word) + "\" is not being worn");
    worn.erase(same);
  } else if (same == worn.end()) {
    worn.push_back(piece);
  } else {
    *same = piece;
  }
}

Skin Wardrobe::Sew(const std::vector<Piece>& worn, const Palette& palette) {
  // The palette must contain both names, as the results of find are used unchecked.
  const Color ink = palette.find(kOutline)->second;
  const Color rim = palette.find(kMain)->second;
  Skin skin;
  for (const Piece& piece : worn) {
    skin.reach = std::max(skin.reach, piece.gear->reach * piece.scale);
    for (const Shape& shape : piece.gear->shapes) {
      // A dye replaces only the main colour; shapes painted in other colours keep them.
      const std::string& name =
          shape.paint.name == kMain && !piece.dye.empty() ? piece.dye : shape.paint.name;
      // What is drawn in ink is edged in the fighter's colour, and everything else in ink.
      const Color outline = name == kBody || name == kFarBody ? rim : ink;
      skin.attachments.push_back({{piece.gear, &shape}, Mix(shape, name, palette), outline, piece.scale});
    }
  }
  // The sort is stable, so shapes that share a slot stay in the order in which their pieces were
  // put on.
  std::ranges::stable_sort(skin.attachments, {}, [](const Attachment& each) { return each.shape->slot; });
  return skin;
}

}  // namespace ink
