// Plays the campaign on Easy with the bot, from a new save, spending only what it wins, and prints one line
// a level: won or lost, the length of the last fight, the tries. See docs/balance.md.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "core/config/GameConfig.h"
#include "core/save/TournamentData.h"
#include "drive/CampaignRun.h"
#include "platform/base/FromText.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

/// Chapters played one after the other on one save, and the levels of each, counted from 1.
struct Job {
  int firstChapter = 1;
  int lastChapter = 1;
};

struct Settings {
  std::vector<Job> jobs;
  std::vector<int> levels;
  CampaignStyle style;
  int seed = 1;
  int parallel = 1;
  /// What the grown team plays once the Easy levels have fallen.
  bool isHard = false;
  int tournaments = 0;
  int events = 0;
};

int ReadNumber(std::string_view text) {
  int value = 0;
  if (!FromText(text, value))
    throw CLI::ValidationError("expected a number, not \"" + std::string(text) + '"');
  return value;
}

/// "1-2,5" is two jobs: the first two chapters on one save, and the fifth on another.
std::vector<Job> ReadJobs(const std::string& text) {
  std::vector<Job> jobs;
  for (const std::string_view part : Split(text, ",")) {
    const auto ends = Split(part, "-");
    const Job job{ReadNumber(ends.front()), ReadNumber(ends.back())};
    if (ends.size() > 2 || job.firstChapter < 1 || job.lastChapter > GameConfig::MAX_MAP ||
        job.firstChapter > job.lastChapter) {
      throw CLI::ValidationError("--chapters", "expected chapters 1 to 15, as in 1-2,5");
    }
    jobs.push_back(job);
  }
  return jobs;
}

int RunJob(const Settings& settings, const Job& job) {
  Log::SetThreshold(Log::Level::Warning);
  // An empty data folder keeps the save in memory, so a run never touches a player's.
  Driver driver(
      {.engine = {.seed = static_cast<std::uint64_t>(settings.seed), .now = "2026-01-05T10:00:00"}});
  CampaignRun run(driver, settings.style);
  const auto playChapters = [&](int difficulty) {
    for (int chapter = job.firstChapter; chapter <= job.lastChapter; ++chapter) {
      for (const int level : settings.levels) {
        if (difficulty == 0) run.ArriveAt(level - 1, chapter - 1);
        const LevelOutcome outcome = run.Play(level - 1, chapter - 1, difficulty);
        fmt::print("{}{}\n", difficulty == 0 ? "" : "hard ", Describe(outcome));
        std::fflush(stdout);
        // The levels after a lost one are out of reach on this save.
        if (!outcome.isWon) return false;
      }
    }
    return true;
  };
  if (!playChapters(0)) return EXIT_FAILURE;
  bool isAllWon = !settings.isHard || playChapters(1);
  for (int bracket = 0; bracket < settings.tournaments; ++bracket) {
    const std::vector<ModeOutcome> rounds = run.PlayTournament();
    for (const ModeOutcome& round : rounds) fmt::print("{}\n", Describe(round));
    isAllWon = isAllWon && rounds.size() == TournamentData::kPlayedRounds && rounds.back().isWon;
  }
  for (int fight = 0; fight < settings.events; ++fight) {
    const ModeOutcome outcome = run.PlayEvent();
    fmt::print("{}\n", Describe(outcome));
    isAllWon = isAllWon && outcome.isWon;
  }
  std::fflush(stdout);
  return isAllWon && driver.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Each job in a process of its own, since the game is one per process.
int RunAll(const Settings& settings) {
  int status = EXIT_SUCCESS;
  size_t started = 0, running = 0;
  while (started < settings.jobs.size() || running > 0) {
    if (started < settings.jobs.size() && static_cast<int>(running) < settings.parallel) {
      const Job& job = settings.jobs[started++];
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("cannot start a run");
      if (child == 0) std::_Exit(RunJob(settings, job));
      ++running;
      continue;
    }
    int childStatus = 0;
    if (wait(&childStatus) < 0) break;
    --running;
    if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != EXIT_SUCCESS) status = EXIT_FAILURE;
  }
  return status;
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  using namespace ink;
  Settings settings;
  std::string chapters = "1";
  std::string levels;
  bool isBeginner = false, isStill = false;
  CLI::App app("Plays the campaign with the bot and prints what came of each level");
  app.add_option("--chapters", chapters, "Runs, each on a new save, as in 1-2,5 (default 1)");
  app.add_option("--levels", levels,
                 "The levels of each chapter to play, from 1, as in 1,5,10 (default all)");
  app.add_option("--seed", settings.seed, "Seed of all chance");
  app.add_option("-j", settings.parallel, "Runs at the same time")->check(CLI::PositiveNumber);
  app.add_option("--tries", settings.style.tries, "Fights at one level before it counts as lost")
      ->check(CLI::PositiveNumber);
  app.add_option("--upgrades", settings.style.upgrades,
                 "Level-ups and talent spins to buy in all (default: all that can be paid for)");
  app.add_flag("--beginner", isBeginner, "Only walk up and attack");
  app.add_flag("--hard", settings.isHard, "Then play the same levels on Hard");
  app.add_option("--tournaments", settings.tournaments, "Then play this many tournament brackets");
  app.add_option("--events", settings.events, "Then fight the event's bosses this many times");
  app.add_flag("--still", isStill, "Touch nothing");
  try {
    app.parse(argc, argv);
    settings.jobs = ReadJobs(chapters);
    for (const std::string_view level : Split(levels, ",")) settings.levels.push_back(ReadNumber(level));
    if (settings.levels.empty()) {
      for (int level = 1; level <= GameConfig::LEVELS_PER_MAP; ++level) settings.levels.push_back(level);
    }
    if (std::ranges::any_of(settings.levels,
                            [](int level) { return level < 1 || level > GameConfig::LEVELS_PER_MAP; }) ||
        !std::ranges::is_sorted(settings.levels)) {
      throw CLI::ValidationError("--levels", "expected rising levels 1 to 15");
    }
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  using enum CampaignStyle::Hands;
  settings.style.hands = isStill ? StandStill : isBeginner ? Beginner : Fair;
  try {
    return RunAll(settings);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
