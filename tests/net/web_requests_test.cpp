// Web requests against a loopback server: what each kind of answer ends as, which addresses are
// fetched at all, and images decoded into textures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/net/web_requests.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/screenshots.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::test::LoopbackServer;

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
