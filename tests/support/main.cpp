#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "support/ExpectedErrors.h"

namespace ink {
namespace {

/// Holds each test to the error lines it asked for, and gives the next one a clean process.
class ErrorWatch : public testing::EmptyTestEventListener {
 public:
  static ErrorWatch& Get() {
    static auto* watch = new ErrorWatch();  // The listener list takes it over.
    return *watch;
  }

  void Expect(std::string fragment) { expected_.push_back({std::move(fragment)}); }

  bool See(Log::Level level, std::string_view line) {
    if (level != Log::Level::Error) return true;
    bool wasAskedFor = false;
    for (Expected& expected : expected_) {
      if (line.find(expected.fragment) != std::string_view::npos) wasAskedFor = expected.seen = true;
    }
    if (!wasAskedFor) ADD_FAILURE() << "Unexpected error line: " << line;
    return false;
  }

  void OnTestEnd(const testing::TestInfo&) override {
    DestroyGlobals();
    for (const Expected& expected : std::exchange(expected_, {})) {
      EXPECT_TRUE(expected.seen) << "No error line contained: " << expected.fragment;
    }
  }

 private:
  struct Expected {
    std::string fragment;
    bool seen = false;
  };

  std::vector<Expected> expected_;
};

}  // namespace

void ExpectError(std::string fragment) { ErrorWatch::Get().Expect(std::move(fragment)); }

}  // namespace ink

/// The graphics driver keeps memory in its own globals. If it were unloaded with the last window, the leak
/// checker would lose sight of those and blame the test, so here no library is ever unloaded.
extern "C" int dlclose(void*) noexcept { return 0; }

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(&ink::ErrorWatch::Get());
  ink::Log::SetThreshold(ink::Log::Level::Error);
  ink::Log::SetListener([](auto level, auto line) { return ink::ErrorWatch::Get().See(level, line); });
  return RUN_ALL_TESTS();
}
