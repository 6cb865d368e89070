// Web requests against a loopback server: what each kind of answer ends as, which addresses are
// fetched at all, names that never resolve, and images decoded into textures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/net/web_requests.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/screenshots.hpp"
#include "tests/support/env_restore.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::test::EnvRestore;
using pf::test::LoopbackServer;

// No proxy for https in the environment while alive: curl would ask it for any name.
struct WithoutProxy {
  EnvRestore saved[4] = {EnvRestore("https_proxy"), EnvRestore("HTTPS_PROXY"),
                         EnvRestore("all_proxy"), EnvRestore("ALL_PROXY")};
  WithoutProxy() {
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      unsetenv(name);
  }
};

class WebRequests : public pf::test::TestWorld {
 protected:
  LoopbackServer server;
  pf::WebRequests& web = engine.system<pf::WebRequests>();

  std::shared_ptr<const pf::WebRequest> fetch(const std::string& url, bool image = false) {
    auto r = image ? web.get_image(url) : web.get_text(url);
    EXPECT_TRUE(pf::test::run_until(engine, [&] { return r->done(); }));
    return r;
  }
};

TEST_F(WebRequests, EachAnswerEndsAsTextOrAsAnError) {
  struct Case {
    const char* name;
    LoopbackServer::Answer answer;
    bool error;
    long status;
  };
  const Case cases[] = {
      {"200", {200, "<GameData/>"}, false, 200},
      {"404", {404, "gone"}, true, 404},
      {"500", {500, "broken"}, true, 500},
      {"a body cut short", {200, "<GameData><PopUpLvls", true}, true, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.serve("/doc", c.answer);
    const auto r = fetch(server.url("/doc"));
    EXPECT_EQ(r->error(), c.error) << r->error_text();
    EXPECT_EQ(r->status(), c.status);
    if (!c.error) {
      EXPECT_EQ(r->text(), c.answer.body);
    }
  }
  const auto refused = fetch(pf::test::refused_url());
  EXPECT_TRUE(refused->error());
  EXPECT_EQ(refused->status(), 0);
  // A request is polled only by frames: it never finishes inside the call.
  server.serve("/doc", {200, "x"});
  const auto r = web.get_text(server.url("/doc"));
  EXPECT_FALSE(r->done());
}

TEST_F(WebRequests, OnlyHttpsOrPlainHttpOnThisMachineIsFetched) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://config.example.com/allcomman.xml", true},
      {"https://config.bikegame.invalid/allcomman.xml", true},
      {"https://config.bikegame.invalid/all comman.xml", false},
      {"https://config.bikegame.invalid/a\x01b", false},
      {"http://config.bikegame.invalid/allcomman.xml", false},
      {"http://127.0.0.1:8080/allcomman.xml", true},
      {"http://127.4.5.6/a", true},
      {"http://localhost/a", true},
      {"http://[::1]:9/a", true},
      {"http://config.example.com/allcomman.xml", false},
      {"http://127.0.0.1.example.com/a", false},
      {"http://128.0.0.1/a", false},
      {"ftp://127.0.0.1/a", false},
      {"file:///etc/passwd", false},
      {"market://details?id=x", false},
      {"", false},
      {"not a url", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(pf::web_address_allowed(c.url), c.allowed);
    if (c.allowed) continue;
    // A refused address fails at once, without any traffic.
    const auto r = web.get_text(c.url);
    EXPECT_TRUE(r->done());
    EXPECT_TRUE(r->error());
  }
  EXPECT_EQ(web.running(), 0);
}

// Only the plain form is read without curl; anything with room for another reading of its host
// goes to curl as before.
TEST_F(WebRequests, NamesUnderInvalidFailWithoutALookupInTheirPlainFormAlone) {
  const WithoutProxy no_proxy;
  struct Case {
    const char* url;
    bool without_lookup;
  };
  const Case cases[] = {
      {"https://a.invalid", true},
      {"https://A.INVALID./x", true},
      {"https://x.invalid:443/p", true},
      {"https://x.invalid:65535?q", true},
      {"https://config.bikegame.invalid/allcomman.xml", true},
      {"https://promo.bikegame.invalid/PromotionXmls/Driving.xml#top", true},
      {"https://user@x.invalid/", false},
      {"https://x.invalid%2e.com/", false},
      {"https://x.invalid.com/", false},
      {"https://x.invalid\\@evil.com/", false},
      {"https://x.invalid @evil.com/", false},
      {"https://x.invalid:65536/", false},
      {"https://x.invalid:/", false},
      {"https://a..invalid/", false},
      {"https://invalid/", false},
      {"https://x.notinvalid/", false},
      {"HTTPS://x.invalid/", false},
      {"http://x.invalid/", false},
      {"ftp://x.invalid/", false},
      {"https://x.example.com/a.invalid", false},
      {"https://x.invalid/a b.png", false},
      {"https://x.invalid/a\nb", false},
      {"https://x.invalid/\x7f", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(pf::web_name_never_resolves(c.url), c.without_lookup);
  }
  // Through a proxy, the proxy answers for the name, as curl reports it.
  setenv("https_proxy", "http://127.0.0.1:9", 1);
  EXPECT_FALSE(pf::web_name_never_resolves("https://a.invalid/"));
}

TEST_F(WebRequests, ANameUnderInvalidFailsAtTheNextFrameAsAnUnknownName) {
  const WithoutProxy no_proxy;
  const pf::test::LogTap log;
  const auto r = web.get_text("https://config.bikegame.invalid/allcomman.xml");
  EXPECT_FALSE(r->done());
  EXPECT_EQ(web.running(), 1);
  frames(1);
  ASSERT_TRUE(r->done());
  EXPECT_TRUE(r->error());
  EXPECT_EQ(r->error_text(), "Couldn't resolve host name");
  EXPECT_EQ(r->status(), 0);
  EXPECT_EQ(web.running(), 0);
  EXPECT_TRUE(log.contains(
      "web request failed: https://config.bikegame.invalid/allcomman.xml: "
      "Couldn't resolve host name"));
  // Curl, opened only now, still fetches.
  server.serve("/doc", {200, "<GameData/>"});
  const auto doc = fetch(server.url("/doc"));
  EXPECT_FALSE(doc->error()) << doc->error_text();
  EXPECT_EQ(doc->text(), "<GameData/>");
}

TEST_F(WebRequests, ATinyTimeoutStillTimesOut) {
  // curl takes a timeout of 0 ms for none at all, so a tenth of a millisecond must not round
  // down to it.
  web.set_timeout(0.0001);
  EXPECT_GE(web.timeout(), 0.001);
  web.set_timeout(1e9);
  EXPECT_LE(web.timeout(), 600);
}

TEST_F(WebRequests, AnImageBecomesATextureAndAnythingElseAnError) {
  pf::Canvas canvas(3, 2);
  canvas.clear({1, 0, 0, 1});
  canvas.fill_rect({0, 0, 1, 1}, {0, 0, 1, 1});  // the bottom left pixel blue
  const auto file = data.path() / "picture.png";
  ASSERT_TRUE(pf::write_png(canvas, file, nullptr));
  std::ifstream in(file, std::ios::binary);
  const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  server.serve("/picture.png", {200, png});
  server.serve("/text.png", {200, "not a picture"});

  const auto image = fetch(server.url("/picture.png"), true);
  ASSERT_FALSE(image->error()) << image->error_text();
  ASSERT_TRUE(image->texture());
  EXPECT_EQ(image->texture()->width(), 3);
  EXPECT_EQ(image->texture()->height(), 2);
  // Rows from the bottom: the first pixel is the blue one.
  const auto& px = image->texture()->pixels();
  EXPECT_EQ(px[0], 0);
  EXPECT_EQ(px[2], 255);
  EXPECT_EQ(px[4], 255);  // its neighbour is red

  const auto text = fetch(server.url("/text.png"), true);
  EXPECT_TRUE(text->error());
  EXPECT_FALSE(text->texture());
}

}  // namespace
