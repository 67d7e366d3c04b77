#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "drive/Driver.h"
#include "platform/base/Random.h"
#include "platform/system/SettingsFile.h"
#include "platform/system/SettingsStore.h"
#include "platform/system/System.h"
#include "platform/system/TempFolder.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

/// The same for the same settings, whatever the order of the map.
size_t Digest(const SettingMap& values) {
  size_t digest = values.size();
  for (const auto& [key, value] : values) {
    const std::string text =
        key + '=' + std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    digest += std::hash<std::string>{}(text)*0x9E3779B97F4A7C15u;
  }
  return digest;
}

void Tell(int pipe, char what, size_t digest) {
  const std::string line = fmt::format("{} {:016x}\n", what, digest);
  if (write(pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(EXIT_FAILURE);
}

/// Starts the game on `folder` and plays it with random input, and the scripted player in the fights,
/// until it is killed. It tells `pipe` of the errors logged while the save loaded ("L"), and of every write
/// of the settings, before it ("W") and once it has succeeded ("D").
[[noreturn]] void Play(const fs::path& folder, int seed, int pipe) {
  Driver driver{{.engine = {.dataFolder = folder, .seed = static_cast<std::uint64_t>(seed)}}};
  driver.Prepare();
  System::Settings().onWrite = [pipe](const SettingMap& values, bool written) {
    Tell(pipe, written ? 'D' : 'W', Digest(values));
  };
  driver.Wait(1);
  Tell(pipe, 'L', static_cast<size_t>(driver.ErrorCount()));
  driver.Run("bot on");
  for (;;) driver.Run("monkey 20");
}

/// The number of kills; a long run sets INK_KILLS.
int Kills() {
  const char* kills = std::getenv("INK_KILLS");
  return kills ? std::atoi(kills) : 12;
}

TEST(SuddenEndTest, AGameKilledAtAnyMomentLeavesASaveThatLoadsWithAllThatWasFlushed) {
  TempFolder folder;
  Rng chance(5);
  size_t onDisk = Digest({});
  int writes = 0;
  for (int round = 0; round < Kills(); ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(ends[0]);
      Play(folder.Path(), round, ends[1]);
    }
    close(ends[1]);
    FILE* told = fdopen(ends[0], "r");
    std::optional<size_t> pending;
    // Answers the errors of the load, when that is the next line; keeps count of the writes on the way.
    const auto follow = [&]() -> std::optional<size_t> {
      char what = 0;
      size_t digest = 0;
      while (fscanf(told, " %c %zx", &what, &digest) == 2) {
        if (what == 'L') return digest;
        ++writes;
        if (what == 'D') onDisk = digest;
        pending = what == 'W' ? std::optional(digest) : std::nullopt;
      }
      return std::nullopt;
    };
    // The save of the last round, as the game loaded it: no record set aside, nothing left unreadable.
    const std::optional<size_t> loadErrors = follow();
    ASSERT_TRUE(loadErrors) << "the game ended before its save loaded";
    EXPECT_EQ(*loadErrors, 0u) << "error lines while loading";

    // Read on while the game plays, so that it never waits on a full pipe.
    std::thread reader(follow);
    std::this_thread::sleep_for(std::chrono::milliseconds(chance.Range(0, 1500)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    reader.join();
    fclose(told);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended on its own";
    const size_t found = Digest(
        SettingsFile(folder.Path() / SettingsStore::kFileName, SettingsFile::Access::ReadWrite).ReadAll());
    ASSERT_TRUE(found == onDisk || found == pending) << "the file holds neither the last flush nor the next";
    onDisk = found;
    if ((round + 1) % 100 == 0) fmt::print("{} kills\n", round + 1);  // For the long runs.
  }
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
  }
  EXPECT_GT(writes, Kills());
}

}  // namespace
}  // namespace ink
