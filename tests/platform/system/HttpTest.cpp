/*
 * Drives the HTTP client against a server on this machine, and checks how URLs are escaped and
 * judged. `Fetch` turns the callback into a return value by stepping the engine until a reply,
 * good or failed, has arrived.
 */
#include "platform/system/Http.h"

#include <thread>

#include "platform/base/Global.h"
#include "platform/system/Url.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace ink {
namespace {

class HttpTest : public EngineFixture {
 protected:
  /// A status of 0 leaves the request unanswered.
  HttpResponse Fetch(const std::string& url, int status, std::string_view body, HttpLimits limits = {}) {
    std::optional<HttpResponse> response;
    // Must outlive the loop: a request whose owner is gone does not call back, so the loop would
    // not end.
    Object owner;
    Global<HttpClient>().Get(
        url, &owner, [&](const HttpResponse& reply) { response = reply; }, limits);
    while (!response) {
      if (status != 0) server.Answer(status, body);
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *response;
  }

  LoopbackServer server;
};

TEST_F(HttpTest, DeliversStatusAndBody) {
  const HttpResponse found = Fetch(server.Url() + "/a", 200, "hello");
  EXPECT_TRUE(found.Ok());
  EXPECT_EQ(found.body, "hello");
  EXPECT_TRUE(server.lastRequest.starts_with("GET /a "));
  EXPECT_FALSE(Fetch(server.Url(), 404, "no").Ok());
}

TEST_F(HttpTest, BoundsSizeTimeAndProtocol) {
  EXPECT_EQ(Fetch(server.Url(), 200, std::string(100, 'x'), {.bytes = 99}).error, "The reply is too large");
  // Nothing answers here, so the time limit alone ends the request.
  EXPECT_FALSE(Fetch(server.Url(), 0, "", {.seconds = 0.05f}).error.empty());
  const HttpResponse file = Fetch("file:///etc/passwd", 0, "");
  EXPECT_FALSE(file.error.empty());
  EXPECT_EQ(file.body, "");
}

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
  {
    // Dies before the first frame is stepped. The five frames below give a late callback its
    // chance to fail the test.
    Object owner;
    Global<HttpClient>().Get("file:///", &owner, [](const HttpResponse&) { FAIL(); });
  }
  Step(5);
}

TEST(UrlTest, OutsideTextCannotChangeAnAddress) {
  EXPECT_EQ(Url::Escape("a.b&c=/ é"), "a.b%26c%3D%2F%20%C3%A9");
  EXPECT_TRUE(Url::IsWellFormed("https://example.org/?id=1"));
  for (const char* bad : {"", "--help:", "example.org", ":x", "https://a b", "https://a\n"}) {
    EXPECT_FALSE(Url::IsWellFormed(bad)) << bad;
  }
}

}  // namespace
}  // namespace ink
