/*
 * Fills the screen with a grid of pictures, so that many looks can be compared at once. Each
 * command reads its words first, builds a sheet sized for the number of pictures to come, adds
 * them in reading order and then steps the driver once. The page outlives scene changes and goes
 * when the next sheet is built.
 */
#include "drive/Command.h"
#include "fight/look/FighterFigure.h"
#include "fight/look/Portrait.h"
#include "platform/render/Canvas.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"

namespace ink {
namespace {

constexpr std::string_view kSheetName = "ContactSheet";
constexpr int kAboveEverything = 10000;
constexpr Color kPaper = Color::Rgb(0x8f87c8);
constexpr int kFramesPerRow = 10;

class Paper : public Drawable {
 public:
  void Draw(Painter& painter) override { painter.FillRect(GetNode().LocalRect(), kPaper); }
};

/// A page over the whole screen, filled cell by cell in reading order. It replaces the one before.
class ContactSheet {
 public:
  ContactSheet(Driver& driver, int cells, int columns) : columns_(std::max(columns, 1)) {
    driver.EnsureStarted();
    if (Node* old = Scenes::FindByName(kSheetName)) old->Destroy();
    page_ = &Node::Create(std::string(kSheetName));
    page_->KeepAcrossScenes();
    page_->Add<Canvas>().sortingOrder = kAboveEverything;
    page_->Add<Paper>();
    // Rows round up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. At least one row is kept, so
    // a count of 0 does not divide by zero.
    cell_ = Screen::CanvasSize() / Vec2(columns_, std::max((cells + columns_ - 1) / columns_, 1));
  }

  /// `share` is how much of the cell the picture's own rectangle takes.
  template <class Picture>
  Picture& Add(float share) {
    // Counted before the new node joins the page, so the first picture gets index 0.
    const int index = page_->ChildCount();
    Node& node = Node::Create("cell", page_);
    // Measured from the top left with y downwards, which the next line turns over. A share of 0.72
    // puts the centre about 0.58 of the way down the cell.
    const Vec2 centre = (Vec2(index % columns_, index / columns_) + Vec2(0.5f, 1 - share * 0.58f)) * cell_;
    node.SetPosition((centre - Screen::CanvasSize() / 2.0f) * Vec2(1, -1));
    node.SetSize(Vec2(std::min(cell_.x, cell_.y) * share));
    return node.Add<Picture>();
  }

 private:
  Node* page_ = nullptr;
  int columns_;
  Vec2 cell_{0};
};

/// Reads "KIND FIRST COUNT COLUMNS SKIN...".
template <class Picture>
void LayOutRoster(Driver& driver, Args& args, float share) {
  const auto kind = args.Next<FighterKind>("Hero or Computer");
  const int first = args.Next<int>("FIRST");
  const int count = args.Next<int>("COUNT");
  const int columns = args.Next<int>("COLUMNS");
  std::vector<std::string> skins{args.Next("SKIN")};
  while (!args.Empty()) skins.push_back(args.Next("SKIN"));

  ContactSheet sheet(driver, count * static_cast<int>(skins.size()), columns);
  for (int id = first; id < first + count; ++id) {
    // The skins of one id follow each other, so as many columns as skins give one row per id.
    for (const std::string& skin : skins) sheet.Add<Picture>(share).Show(kind, id, skin);
  }
  driver.Step();
}

}  // namespace

INK_DRIVE_COMMAND(figures) { LayOutRoster<FighterFigure>(driver, args, 0.72f); }

INK_DRIVE_COMMAND(portraits) { LayOutRoster<Portrait>(driver, args, 0.84f); }

INK_DRIVE_COMMAND(frames) {
  const auto kind = args.Next<FighterKind>("Hero or Computer");
  const int id = args.Next<int>("ID");
  const std::string skin = args.Next("SKIN");
  std::vector<std::string> names{args.Next("ANIMATION")};
  while (!args.Empty()) names.push_back(args.Next("ANIMATION"));

  ContactSheet sheet(driver, kFramesPerRow * static_cast<int>(names.size()), kFramesPerRow);
  for (const std::string& name : names) {
    for (int frame = 0; frame < kFramesPerRow; ++frame) {
      auto& figure = sheet.Add<FighterFigure>(0.72f);
      figure.Show(kind, id, skin);
      figure.speed = 0;
      figure.State().SetAnimation(0, name, false);
      // Samples the end of each tenth: a 2 second animation shows 0.2 s first and its last moment
      // in the tenth cell.
      figure.State().Advance(figure.State().Duration(name) * static_cast<float>(frame + 1) / kFramesPerRow);
    }
  }
  driver.Step();
}

}  // namespace ink
