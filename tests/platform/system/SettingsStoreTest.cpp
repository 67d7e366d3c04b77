/*
 * Checks that settings survive kills, damage, a full disk, a read-only folder and a quit. Whatever
 * would harm the test process itself, such as a kill or a file size limit, happens in a forked
 * child, which shares just the folder on disk with its parent and reports through its exit status.
 * A folder admits one open store at a time, so each one must be closed, or its process gone,
 * before the next opens.
 */
#include "platform/system/SettingsStore.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/system/Prefs.h"
#include "platform/system/System.h"
#include "support/EngineFixture.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

int IntOf(const SettingsStore& store, std::string_view key) {
  const int* value = std::get_if<int>(store.Find(key));
  // -1 stands for a missing key as well as for a value of another type.
  return value ? *value : -1;
}

/// Runs `body` in a process of its own, which ends with `body`'s answer as its status.
template <class Body>
pid_t Fork(Body body) {
  const pid_t child = fork();
  // `_exit` runs no destructors, so the child leaves alone what it copied from the parent, such as
  // the fixture's folder. Locals of `body` are still destroyed when it returns.
  if (child == 0) _exit(body() ? EXIT_SUCCESS : EXIT_FAILURE);
  return child;
}

bool Succeeds(pid_t child) {
  int status = -1;
  waitpid(child, &status, 0);
  // The raw status is zero just for a normal exit with code 0; death by a signal fails too.
  return status == 0;
}

class SettingsStoreTest : public testing::Test {
 protected:
  // Without a `Flush`, the value has to be written by the time the temporary dies at the end of
  // the statement. That also frees the folder for the next store.
  void Store(int coins) { SettingsStore(folder.Path()).Set("coins", coins); }
  int Stored() { return IntOf(SettingsStore(folder.Path()), "coins"); }

  TempFolder folder;
  // Built from `folder`, so it must be declared after it.
  fs::path file = folder.Path() / SettingsStore::kFileName;
};

TEST_F(SettingsStoreTest, AKilledProcessLeavesWholeFlushesOnly) {
  constexpr int kKeys = 20;
  Rng chance(7);
  int lastGeneration = -1;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = Fork([&] {
      SettingsStore store(folder.Path());
      // Carries on from what the last round left: an empty store gives -1, so the first generation
      // is 0.
      for (int generation = IntOf(store, "0") + 1;; ++generation) {
        // All keys of a flush hold the same number, so a mix of two flushes shows as unequal
        // values.
        for (int key = 0; key < kKeys; ++key) store.Set(std::to_string(key), generation);
        // Long enough to span pages, so that a torn write would show.
        store.Set("text", std::string(9000, static_cast<char>('a' + generation % 26)));
        store.Flush();
      }
      // Not reached; it gives the lambda the bool result that `Fork` tests.
      return false;
    });
    std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 40'000)));
    kill(child, SIGKILL);
    // `kill` does not wait. The child must be gone before the parent opens the same folder.
    waitpid(child, nullptr, 0);

    const SettingsStore store(folder.Path());
    const int generation = IntOf(store, "0");
    // Equal is allowed, since a child may die before its first flush is complete.
    ASSERT_GE(generation, lastGeneration);
    lastGeneration = generation;
    for (int key = 1; key < kKeys; ++key) ASSERT_EQ(IntOf(store, std::to_string(key)), generation);
    // No flush has succeeded yet, so there is no text to dereference.
    if (generation < 0) continue;
    ASSERT_EQ(std::get<std::string>(*store.Find("text")),
              std::string(9000, static_cast<char>('a' + generation % 26)));
  }
  EXPECT_GT(lastGeneration, 0);
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndTheLastGoodStartTakesItsPlace) {
  ExpectError("is damaged");
  const std::function<void()> damages[] = {
      [&] { std::ofstream(file) << std::string(5000, 'x'); },
      [&] { fs::resize_file(file, fs::file_size(file) / 2 + 100); },
      [&] { fs::resize_file(file, 0); },
  };
  // The second `Store` opens a file that holds `number`, and that good start is what comes back,
  // not the 100 written later. In round 2 the store returns 2 and the bad file becomes
  // ".damaged-2".
  for (int number = 1; const auto& damage : damages) {
    Store(number);
    Store(100);
    damage();
    // Measured first, because opening the store moves the file away.
    const auto size = fs::file_size(file);
    EXPECT_EQ(Stored(), number);
    EXPECT_EQ(fs::file_size(file.string() + ".damaged-" + std::to_string(number++)), size);
  }
}

TEST_F(SettingsStoreTest, WithBothFilesDamagedTheGameStartsAfreshAndSaves) {
  ExpectError("is damaged");
  Store(1);
  for (const fs::path& path : {file, folder.Path() / SettingsStore::kCopyName})
    std::ofstream(path) << std::string(500, 'x');
  EXPECT_EQ(Stored(), -1);
  Store(2);
  EXPECT_EQ(Stored(), 2);
}

TEST_F(SettingsStoreTest, AFullDiskKeepsTheStoredDataAndTheChangesWaitForRoom) {
  const auto playOnFullDisk = [&](bool roomReturns) {
    return Succeeds(Fork([&] {
      SettingsStore store(folder.Path());
      Log::SetListener([](Log::Level, std::string_view) { return false; });
      const int errors = Log::ErrorCount();
      // A write beyond the size limit raises this signal, which ends the process by default.
      // Ignored, it lets the write fail with an error instead.
      std::signal(SIGXFSZ, SIG_IGN);
      // Only the soft limit is 100 bytes; the open hard limit lets the child raise it again below.
      rlimit limit{100, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &limit);
      store.Set("coins", 2);
      // Two refused flushes log one error between them, so a full disk does not flood the log.
      const bool refused = !store.Flush() && !store.Flush() && Log::ErrorCount() == errors + 1;
      if (!roomReturns) return refused && IntOf(store, "coins") == 2;
      limit.rlim_cur = RLIM_INFINITY;
      setrlimit(RLIMIT_FSIZE, &limit);
      // The pending change is written without being set again.
      return refused && store.Flush();
    }));
  };
  Store(1);
  EXPECT_TRUE(Succeeds(Fork([&] {
    Log::SetListener([](Log::Level, std::string_view) { return false; });
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    return IntOf(SettingsStore(folder.Path()), "coins") == 1;
  })));
  // Nothing half-made is left to fill the disk.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
  EXPECT_TRUE(playOnFullDisk(false));
  EXPECT_EQ(Stored(), 1);
  EXPECT_TRUE(playOnFullDisk(true));
  EXPECT_EQ(Stored(), 2);
}

TEST_F(SettingsStoreTest, AReadOnlyFolderIsStillRead) {
  constexpr uid_t kNobody = 65534;
  Store(1);
  fs::permissions(file, fs::perms(0444));
  fs::permissions(folder.Path(), fs::perms(0555));
  EXPECT_TRUE(Succeeds(Fork([&] {
    // Permissions do not bind the superuser.
    if (getuid() == 0 && setuid(kNobody) != 0) return false;
    Log::SetListener([](Log::Level, std::string_view) { return false; });
    const int errors = Log::ErrorCount();
    SettingsStore store(folder.Path());
    const bool wasRead = IntOf(store, "coins") == 1;
    store.Set("coins", 2);
    return wasRead && !store.Flush() && Log::ErrorCount() > errors;
  })));
  // Gives the rights back so that the store below can open the folder for writing.
  fs::permissions(folder.Path(), fs::perms::owner_all);
  fs::permissions(file, fs::perms::owner_all);
  EXPECT_EQ(Stored(), 1);
}

TEST_F(SettingsStoreTest, ASecondCopyIsRefused) {
  const SettingsStore first(folder.Path());
  EXPECT_THROW(SettingsStore{folder.Path()}, std::runtime_error);
}

using PrefsTest = EngineFixture;

TEST_F(PrefsTest, ValuesKeepTheirKindAcrossAQuit) {
  // The explicit length keeps the zero byte: 26 characters, the zero, and two bytes for the é.
  const std::string awkward("'; DROP TABLE settings; --\0é", 29);
  Prefs::SetInt("int", -5);
  // A whole number, which must still come back as a float.
  Prefs::SetFloat("real", 2.0f);
  Prefs::SetString("digits", "12");
  Prefs::SetString(awkward, awkward);
  Prefs::SetInt("gone", 1);
  Prefs::Save();
  // Comes after `Save`, so the quit itself has to write the deletion.
  Prefs::DeleteKey("gone");
  Restart();
  EXPECT_EQ(Prefs::GetInt("int"), -5);
  EXPECT_EQ(Prefs::GetFloat("real"), 2.0f);
  EXPECT_EQ(Prefs::GetInt("digits", 7), 7);
  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PrefsTest, AFrameALostFocusAndASignalEachGetChangesToTheDisk) {
  const std::function<void()> occasions[] = {
      [&] { Step(); },
      [&] { engine->focusChanged.Raise(false); },
      [&] {
        System::CatchQuitSignals();
        std::raise(SIGTERM);
        Step();
        if (!engine->QuitRequested()) _exit(EXIT_FAILURE);
      },
  };
  for (int coins = 1; const auto& occasion : occasions) {
    // The child opens its own engine on the same folder, so the parent's must be closed first. The
    // child then leaves through `_exit` without shutting its engine down, so only the occasion can
    // have written the coins.
    engine.reset();
    EXPECT_TRUE(Succeeds(Fork([&] {
      Restart();
      Prefs::SetInt("coins", coins);
      occasion();
      return true;
    })));
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), coins++);
  }
}

}  // namespace
}  // namespace ink
