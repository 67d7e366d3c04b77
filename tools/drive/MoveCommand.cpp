/*
 * Performs one special move under controlled conditions and measures how long it lasts and how
 * much damage it does, with an optional contact sheet of pictures. MoveOptions parses the line,
 * and Rehearsal finds or starts a battle, recasts both fighters and casts the move in its
 * constructor, after which each Step plays one frame. The sheet needs a second Rehearsal, because
 * its even spacing depends on the length that the first one measured.
 */
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "drive/Command.h"
#include "fight/BaseCharacter.h"
#include "fight/ai/AIControl.h"
#include "fight/arena/Arena.h"
#include "platform/base/Saturate.h"
#include "platform/base/Time.h"
#include "platform/render/Png.h"
#include "platform/render/Window.h"

namespace ink {
namespace {

constexpr int kTrainingPartner = 25;
/// Neither fighter falls to one move.
constexpr int kSturdyHp = 9999;
constexpr float kEndlessRange = 10000;
constexpr float kLongestWait = 15;
/// For the camera to come to rest, and for the effects of the move before to die away.
constexpr float kSettleSeconds = 1.5f;
constexpr float kAftermathSeconds = 0.45f;
constexpr int kSheetColumns = 4;
constexpr int kSheetRows = 4;
/// A frame is this many times smaller on the sheet.
constexpr int kReduction = 3;

/// The words of "move HERO ultimate|ultra [OPTION VALUE]...", as docs/moves.md lists them.
struct MoveOptions {
  explicit MoveOptions(Args& args) : hero(args.Next<int>("HERO")) {
    const std::string move = args.Next("ultimate or ultra");
    isUltra = move == "ultra";
    if (!isUltra && move != "ultimate")
      throw std::invalid_argument("expected ultimate or ultra, not " + move);
    while (!args.Empty()) Read(args.Next("OPTION"), args);
  }

  void Read(const std::string& name, Args& args) {
    // Each branch assigns and leaves; the cast to void lets an assignment stand in the return of a
    // void function.
    if (name == "at") return void(at = args.Next<float>("X"));
    if (name == "distance") return void(distance = args.Next<float>("UNITS"));
    if (name == "foe") return void(foe = args.Next<int>("ID"));
    if (name == "answer") return void(answer = args.Next<float>("SECONDS"));
    if (name == "taps") return void(taps = args.Next<float>("TAPS A SECOND"));
    if (name == "stop") return void(stop = args.Next<float>("SECONDS"));
    if (name == "sheet") return void(sheet = args.Next("FILE"));
    throw std::invalid_argument("there is no option " + name);
  }

  int hero;
  bool isUltra = false;
  float at = 0;
  float distance = 140;
  int foe = kTrainingPartner;
  // Empty means that the foe does not answer. Zero is a time like any other: the answer comes
  // before the first frame.
  std::optional<float> answer;
  float taps = 0;
  float stop = kLongestWait;
  std::string sheet;
};

/// Copies a reduced `frame` into a cell of the sheet.
void Paste(const Bitmap& frame, int cell, Bitmap& sheet) {
  const int width = frame.width / kReduction;
  const int height = frame.height / kReduction;
  // The first picture sets the size of the sheet, so those that follow must be of the same size.
  if (sheet.pixels.empty()) sheet = Bitmap(width * kSheetColumns, height * kSheetRows);
  // Starting at 1 leaves the first row and column of each cell unpainted, as a line between the
  // pictures.
  for (int y = 1; y < height; ++y) {
    for (int x = 1; x < width; ++x) {
      const auto mean = [&](auto Pixel::*channel) {
        int sum = 0;
        // Walks the block of 3 by 3 source pixels: i = 5 is column 2, row 1.
        for (int i = 0; i < kReduction * kReduction; ++i) {
          sum += frame.At(x * kReduction + i % kReduction, y * kReduction + i / kReduction).*channel;
        }
        return static_cast<std::uint8_t>(sum / (kReduction * kReduction));
      };
      // Cells fill the sheet row by row: with 4 columns, cell 6 goes to column 2, row 1.
      sheet.At(cell % kSheetColumns * width + x, cell / kSheetColumns * height + y) = {
          mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
}

void Recast(BaseCharacter& fighter, int id, bool isHero, float x) {
  fighter.StartFight();
  fighter.InitFighter(std::span(&id, 1), isHero);
  BaseCharInfo& member = fighter.baseCharInfos.front();
  // Damage counts down from this same constant: a foe left with 9500 has taken 499.
  member.maxHP = member.hp = kSturdyHp;
  fighter._critRate = 0;
  fighter.SetPosition({x, 0});
  // Without any rates, and with its opponent always in reach, the computer stands still.
  if (auto* ai = fighter.GetNode().Get<AIControl>()) ai->aiParam = {.melee_range = kEndlessRange};
  fighter.StartFight();
}

void Cast(BaseCharacter& fighter, BasicState& move) {
  fighter.SetKI(fighter.MaxKI());
  fighter.ChangeState(move);
}

/// One performance of a move, in the battle that is on or else in a new one.
class Rehearsal {
 public:
  Rehearsal(Driver& driver, const MoveOptions& options) : driver_(driver), options_(options) {
    driver.EnsureStarted();
    if (!Arena::Existing()) {
      const Reply started = driver.Run(fmt::format("fight VERSUS {} {}", options.hero, options.foe));
      // Run answers a failure instead of throwing, so it is turned back into an exception here,
      // for the move command to fail with the same message.
      if (!started["ok"].get<bool>()) throw std::runtime_error(started["error"].get<std::string>());
    }
    if (!driver.WaitUntil([] { return Arena::Existing() && Arena::I().isFighting; }, kLongestWait)) {
      throw std::runtime_error("the fight has not begun");
    }
    hero_ = Arena::I().Player();
    BaseCharacter& foe = hero_->Opponent();
    Recast(*hero_, options.hero, true, options.at);
    Recast(foe, options.foe, false, options.at + options.distance);
    BaseCharacter::Oppose(*hero_, foe);
    Arena::I().GetCamera().Flash();
    driver.Wait(kSettleSeconds);
    // Cast last, so that frame 0 is the start of the move and the settling time is not measured.
    Cast(*hero_, options.isUltra ? *hero_->ultraMoveState : *hero_->ultimateMoveState);
  }

  // A hero that no longer exists ends the move, and Damage then answers 0.
  bool IsOver() const { return !hero_ || !hero_->isStrongSkill; }
  int Frame() const { return frame_; }
  int Damage() const { return hero_ ? kSturdyHp - hero_->Opponent().HP() : 0; }

  void Step() {
    if (options_.answer && frame_ == FramesOf(*options_.answer)) {
      Cast(hero_->Opponent(), *hero_->Opponent().ultimateMoveState);
    }
    ++frame_;
    // The interval is at least one frame, since a very high rate would round to 0 and make the
    // modulo undefined. At a step of 1/60 s, 10 taps a second means every sixth frame.
    if (options_.taps > 0 && frame_ % std::max(FramesOf(1 / options_.taps), 1) == 0) {
      // The press command plays a frame itself, so either branch advances the game by just one and
      // frame_ stays true.
      driver_.Run("press SCREEN_TAB");
    } else {
      driver_.Step();
    }
  }

  static int FramesOf(float seconds) { return RoundToInt(seconds / Time::kStep); }

 private:
  Driver& driver_;
  // Held by reference, so the options must outlive the rehearsal.
  const MoveOptions& options_;
  Handle<BaseCharacter> hero_;
  int frame_ = 0;
};

/// Performs the move again, now that its length is known, and photographs it at even intervals.
void SaveSheet(Driver& driver, const MoveOptions& options, int moveFrames) {
  constexpr int kCells = kSheetColumns * kSheetRows;
  const int frames = moveFrames + Rehearsal::FramesOf(kAftermathSeconds);
  Rehearsal rehearsal(driver, options);
  Bitmap sheet;
  // Each picture is taken at the end of its interval. For 80 frames that is after frames 5, 10 and
  // so on to 80; for 100 the division rounds down to 6, 12, 18, 25, and the last is still 100.
  for (int cell = 0; cell < kCells; ++cell) {
    while (rehearsal.Frame() < frames * (cell + 1) / kCells) rehearsal.Step();
    Paste(Window::Screenshot(), cell, sheet);
  }
  Png::Save(sheet, options.sheet);
}

}  // namespace

INK_DRIVE_COMMAND(move) {
  const MoveOptions options(args);
  Rehearsal rehearsal(driver, options);
  while (!rehearsal.IsOver() && rehearsal.Frame() < Rehearsal::FramesOf(options.stop)) rehearsal.Step();
  reply["seconds"] = rehearsal.Frame() * static_cast<double>(Time::kStep);
  // Read before SaveSheet, whose own rehearsal gives the fighters new hit points.
  reply["damage"] = rehearsal.Damage();
  if (!options.sheet.empty()) SaveSheet(driver, options, rehearsal.Frame());
}

}  // namespace ink
