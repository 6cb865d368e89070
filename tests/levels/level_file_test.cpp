// The level format: statements read in full across continuation lines, blank lines of any
// whitespace skipped, and every statement's faults refused with the file and line named, also
// when a theme scene builds its levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content/content_dir.hpp"
#include "content/levels/level_file.hpp"
#include "content/run.hpp"
#include "platform/core/engine.hpp"
#include "tests/support/test_world.hpp"

namespace {

constexpr const char* k_frame = "start 0 0.5\nfinish 50 0\nground -10,0 60,0\n";

// The made-up name "test.level" heads the parser's errors, so the tests can spell out whole
// messages without a file on disk.
std::optional<content::LevelLayout> parse(const std::string& text, std::string* error) {
  return content::parse_level(text, "test.level", error);
}

TEST(LevelFile, ReadsEveryStatementAcrossContinuationAndBlankLines) {
  std::string error;
  // The "+" line carries on the solid above it, and its trailing remark must not be read as a
  // point. The next two lines hold nothing but whitespace of several kinds and must be skipped
  // rather than refused as unknown statements.
  const auto level = parse(std::string(k_frame) +
                               "solid 10,0 12,2 20,2\n+ 22,0  # a mound\n"
                               "\v\n \f\t\r\n"
                               "box 1 2 3 4 -30\nplank 5 6 7 8\nwater 9 1 2 3\nchain -5 9 6\n"
                               "star 3 1\nstar 4 1\npickup 5 1.6\nbomb 6 0.35\nsavepoint 7 0.5\n"
                               "view 8 5 2 30 Longview3\n",
                           &error);
  // Stops here on a refusal, since the lines below look into the optional; the same goes for the
  // size checks that stand before an index.
  ASSERT_TRUE(level) << error;
  EXPECT_FLOAT_EQ(level->start.y, 0.5f);
  EXPECT_FLOAT_EQ(level->finish.x, 50);
  ASSERT_EQ(level->solids.size(), 1u);
  // Three points from the solid's own line and one from the continuation: index 3 is the 22,0.
  ASSERT_EQ(level->solids[0].size(), 4u);
  EXPECT_FLOAT_EQ(level->solids[0][1].y, 2);
  EXPECT_FLOAT_EQ(level->solids[0][3].x, 22);
  ASSERT_EQ(level->boxes.size(), 1u);
  // A box's fifth number is its optional angle; a plank refuses one, as the table of faults shows.
  EXPECT_FLOAT_EQ(level->boxes[0].angle_deg, -30);
  ASSERT_EQ(level->planks.size(), 1u);
  ASSERT_EQ(level->water.size(), 1u);
  ASSERT_EQ(level->chains.size(), 1u);
  EXPECT_EQ(level->chains[0].links, 6);
  EXPECT_EQ(level->stars.size(), 2u);
  ASSERT_EQ(level->pickups.size(), 1u);
  EXPECT_FLOAT_EQ(level->pickups[0].y, 1.6f);
  EXPECT_EQ(level->bombs.size(), 1u);
  ASSERT_EQ(level->savepoints.size(), 1u);
  EXPECT_FLOAT_EQ(level->savepoints[0].x, 7);
  ASSERT_EQ(level->views.size(), 1u);
  EXPECT_EQ(level->views[0].tag, "Longview3");
  // The four numbers are X Y W H, so 30 is the height and lands in size.y; the mode word is kept
  // as the tag.
  EXPECT_FLOAT_EQ(level->views[0].box.size.y, 30);
}

TEST(LevelFile, ReadsTheOpponentItsSteeringAndTheMovingPieces) {
  std::string error;
  // Only the last three statements become pieces; the opponent and its steering box have fields of
  // their own.
  const auto level = parse(std::string(k_frame) +
                               "opponent 2 0.5\nai 3 1 1 4 forward upright speed\n"
                               "lift 10 8 3 0.3 2 10,8 18,8 loop at 4,3\n"
                               "slide y 20 7 3 0.3 9 2 at 12,3\ndynamic heavyjump 30 1 1 3\n",
                           &error);
  ASSERT_TRUE(level) << error;
  EXPECT_TRUE(level->has_opponent);
  EXPECT_FLOAT_EQ(level->opponent.x, 2);
  ASSERT_EQ(level->steering.size(), 1u);
  // Flags are set by the words present on the line, so "push", which is not there, stays false.
  EXPECT_TRUE(level->steering[0].forward && level->steering[0].upright && level->steering[0].speed);
  EXPECT_FALSE(level->steering[0].push);
  // Pieces keep the order of the file, which the indices below rely on: lift, slide, dynamic.
  ASSERT_EQ(level->pieces.size(), 3u);
  const content::LevelPiece& lift = level->pieces[0];
  EXPECT_EQ(lift.verb, "lift");
  EXPECT_TRUE(lift.loop && lift.has_trigger);
  // Holds only what follows X Y W H and is not a point, here the speed 2. The two points, "loop"
  // and the "at" position are split off into their own fields.
  EXPECT_EQ(lift.numbers, std::vector<float>{2});
  ASSERT_EQ(lift.points.size(), 2u);
  EXPECT_FLOAT_EQ(lift.points[1].x, 18);
  EXPECT_FLOAT_EQ(lift.trigger.x, 4);
  // The word between the verb and the numbers goes into kind, be it an axis as for slide or a sort
  // of object as for dynamic.
  EXPECT_EQ(level->pieces[1].kind, "y");
  EXPECT_EQ(level->pieces[2].kind, "heavyjump");
  EXPECT_FALSE(level->pieces[2].has_trigger);
}

TEST(LevelFile, ReadsTheEndlessMovers) {
  std::string error;
  const auto level = parse(std::string(k_frame) +
                               "pingpong 10 2 3 0.3 0,4 1.2\nsway move 5 5 1 1 0.5 2\n"
                               "train 0 8 4 2 3 0.1\nscroll 20 -1 8 0.5 0.2,-0.1\n",
                           &error);
  ASSERT_TRUE(level) << error;
  ASSERT_EQ(level->pieces.size(), 4u);
  ASSERT_EQ(level->pieces[0].points.size(), 1u);
  // The DX,DY pair of a pingpong is stored as a single point, though it is an offset and not a
  // place; the U,V pair of a scroll is stored the same way.
  EXPECT_FLOAT_EQ(level->pieces[0].points[0].y, 4);
  EXPECT_EQ(level->pieces[0].numbers, std::vector<float>{1.2f});
  EXPECT_EQ(level->pieces[1].kind, "move");
  // The car count and the number after it, in the order written. The vectors are compared exactly,
  // not within a tolerance.
  EXPECT_EQ(level->pieces[2].numbers, (std::vector<float>{3, 0.1f}));
  EXPECT_FLOAT_EQ(level->pieces[3].points[0].y, -0.1f);
}

TEST(LevelFile, RefusesEachStatementsFaultsNamingFileAndLine) {
  struct Case {
    const char* statement;
    const char* error;  // after "test.level:4: "
  };
  // Some rows pin which check comes first. "chain 0 0 51" fails the number range of -50 to 50
  // before links are counted, while 0 and 2.5 pass that range and fail the link rule. "ground 0,0
  // 5;5" is a bad point, not a lack of points. 1e38 still fits a float, so it is the range check
  // and not the test for finite numbers that has to catch it.
  const Case cases[] = {
      {"start 1", "start needs X Y"},
      {"start nan 0", "start bad number 'nan'"},
      {"start 0 inf", "start bad number 'inf'"},
      {"finish 1e38 0", "finish '1e38' is out of range (-10000 to 10000)"},
      {"ground 0,0", "ground needs at least 2 points"},
      {"ground 0,0 nan,5 10,0", "ground bad point 'nan,5'"},
      {"ground 0,0 5;5", "ground bad point '5;5'"},
      {"ground 0,0 20000,0", "ground point '20000,0' is out of range (-10000 to 10000)"},
      {"ground 0,0 5,1 4,0", "ground goes back at '4,0' (points run left to right)"},
      {"solid 10,0 12,2", "solid needs at least 3 points"},
      {"solid", "solid needs at least 3 points"},
      {"solid 10,0 12;2 20,2", "solid bad point '12;2'"},
      {"solid 0,0 1,-inf 2,0", "solid bad point '1,-inf'"},
      {"box 0 0 nan 1", "box bad number 'nan'"},
      {"box 5 0 1e38 1e38", "box '1e38' is out of range (-1000 to 1000)"},
      {"box 0 0 1 0", "box needs a positive size"},
      {"box 0 0 1", "box needs X Y W H [ANGLE]"},
      {"box 0 0 1 1 1e9", "box '1e9' is out of range (-360 to 360)"},
      {"plank 0 0 1 1 5", "plank needs X Y W H (and takes no angle)"},
      {"plank 0 0 -1 1", "plank needs a positive size"},
      {"water 0 0 1 nan", "water bad number 'nan'"},
      {"chain 0 0", "chain needs X Y LINKS"},
      {"chain 0 0 2.5", "chain needs 1 to 50 links"},
      {"chain 0 0 0", "chain needs 1 to 50 links"},
      {"chain 0 0 51", "chain '51' is out of range (-50 to 50)"},
      {"chain inf 0 3", "chain bad number 'inf'"},
      {"star 1", "star needs X Y"},
      {"savepoint 0 nan", "savepoint bad number 'nan'"},
      {"view 0 0 2 30", "view needs X Y W H MODE"},
      {"view 0 0 2 30 Wideview",
       "view mode 'Wideview' is none of Longview2, Longview3, Normalview"},
      {"view 0 0 0 30 Normalview", "view needs a positive size"},
      {"tunnel 0 0", "unknown statement 'tunnel'"},
      {"opponent 1", "opponent needs X Y"},
      {"ai 0 0 1 1 forward sideways", "ai has an unknown flag 'sideways'"},
      {"ai 0 0 1", "ai needs X Y W H and flags"},
      {"booster 0 0 1", "booster needs X Y W H"},
      {"dynamic rocket 0 0 1 1", "dynamic has an unknown kind 'rocket'"},
      {"drop 0 0 1 1 3", "drop needs X Y W H N at TX,TY"},
      {"drop 0 0 1 1 2.5 at 4,1", "drop needs 1 to 20 boxes"},
      {"hop 0 0 1 1 5,5 0 at 1,1", "hop needs a whole number of hops, at least 1"},
      {"rotator 0 0 1 1 -90 at 1,1", "rotator needs X Y W H ANGLE TIME at TX,TY"},
      {"rotator 0 0 1 1 nan 1 at 1,1", "rotator bad number 'nan'"},
      {"slide z 0 0 1 1 4 1 at 1,1", "slide slides along x or y"},
      {"lift 0 0 1 1 2 5,5", "lift needs X Y W H SPEED X,Y X,Y .. [loop] [at TX,TY]"},
      {"bounce 0 0 1 1 at", "bounce needs X Y W H at TX,TY"},
      {"wall 0 0 1 1 loop", "wall needs X Y W H"},
      {"path 0 0 1 1 2 5,5 at 1,1", "path needs X Y W H TIME X,Y X,Y .. at TX,TY"},
      {"path 0 0 1 1 0 5,5 6,6 at 1,1", "path needs a positive time"},
      {"animate 0 0 1", "animate needs X Y W H"},
      {"release 0 0 1 1 21 at 1,1", "release needs 1 to 20 boxes"},
      {"release 0 0 1 1 2", "release needs X Y W H N at TX,TY"},
      {"reset 0 0 1 1 2", "reset needs X Y W H"},
      {"fallingobject 0 0 1 1 0", "fallingobject needs 1 to 20 boxes"},
      {"pingpong 0 0 3 0.3 2", "pingpong needs X Y W H DX,DY SPEED"},
      {"sway spin 0 0 1 1 30 1", "sway is turn or move"},
      {"train 0 0 3 1 0 0.1", "train needs 1 to 20 cars"},
      {"scroll 0 0 3 1 0.5", "scroll needs X Y W H U,V"},
      {"gear 0 0 1 1", "gear needs X Y W H DEGREES"},
      {"filler z 0 0 1 1 2 1 at 1,1", "filler slides along x or y"},
      {"fillers y 0 0 1 1 0 1 2 1 at 1,1", "fillers needs 1 to 20 blocks"},
      {"swingbridge 0 0 8 0.3 70 0", "swingbridge needs X Y W H ANGLE DELAY at TX,TY"},
      {"truck 0 0 8 0.4", "truck needs X Y W H TO_X"},
  };
  // The error string is new for each row, so a message left by the row before cannot pass for this
  // one.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(std::string(k_frame) + c.statement + "\n", &error)) << c.statement;
    // The whole message is compared, so rewording one in the parser means changing its row here.
    EXPECT_EQ(error, std::string("test.level:4: ") + c.error) << c.statement;
  }
}

TEST(LevelFile, AFileOfOnlyWhitespaceLacksAStart) {
  // With and without a line end, down to an empty text. The message carries no line number, as the
  // start is missing from the file as a whole.
  for (const char* text : {"\v", "\f", "\v\n\f\n \t\r\n", ""}) {
    std::string error;
    EXPECT_FALSE(parse(text, &error));
    EXPECT_EQ(error, "test.level: no start");
  }
}

// A theme scene builds all its levels: a line of a vertical tab in one and an absurd block in
// another leave the rest of the theme playable, and the bad one is reported with its file and
// line.
TEST(LevelFile, ABadLevelLeavesItsThemePlayable) {
  pf::test::TempDir dir;
  const std::filesystem::path levels = dir.path() / "levels";
  // Copies the files of the real levels folder, because the scene needs the theme's other levels
  // too.
  std::filesystem::copy(content::content_dir() / "levels", levels);
  // The unnamed stream closes at the end of the statement, so the text is on disk before anything
  // reads the file.
  std::ofstream(levels / "3.level", std::ios::app) << "\v\n\f\n";
  std::ifstream original(levels / "5.level");
  const std::string text{std::istreambuf_iterator<char>(original), {}};
  // Counted before the bad line is appended: a file of 40 lines, each ended by a newline, gives
  // 41. This relies on the file ending in a newline, or the box would join its last line.
  const auto bad_line = std::count(text.begin(), text.end(), '\n') + 1;  // the appended one
  std::ofstream(levels / "5.level", std::ios::app) << "box 5 0 1e38 1e38\n";
  const std::filesystem::path previous = content::content_dir();
  content::set_content_dir(dir.path());
  {
    // The inner block ends the engine before the content folder is switched back. The log tap is
    // declared first so that it outlives the engine.
    pf::test::LogTap log;
    pf::Engine engine;
    content::RunOptions run;
    // Starts the level that was given only whitespace; the broken level 5 comes in because the
    // scene builds its whole theme.
    run.level = 3;
    std::string error;
    EXPECT_TRUE(content::start_run(engine, run, &error)) << error;
    engine.run_for(1);
    EXPECT_TRUE(log.contains("5.level:"));
    EXPECT_TRUE(log.contains("box '1e38' is out of range"));
    // Asked for directly, the same level is refused, with its full path and line in the message.
    EXPECT_FALSE(content::load_level(5, &error));
    EXPECT_EQ(error, (levels / "5.level").string() + ":" + std::to_string(bad_line) +
                         ": box '1e38' is out of range (-1000 to 1000)");
  }
  content::set_content_dir(previous);
}

// A level file is parsed again whenever its text changed since it was last read, also when the
// same text was refused before: the file's present text is what is played or refused.
TEST(LevelFile, ALevelReadAgainIsItsFilesPresentText) {
  pf::test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "levels");
  const std::filesystem::path file = dir.path() / "levels" / "1.level";
  const std::filesystem::path previous = content::content_dir();
  content::set_content_dir(dir.path());
  // Opening the stream empties the file first, so each write replaces the whole text, and it is
  // closed before the next load.
  const auto write = [&](const std::string& text) { std::ofstream(file) << text; };
  std::string error;
  write(k_frame);
  ASSERT_TRUE(content::load_level(1, &error)) << error;
  EXPECT_EQ(content::load_level(1, &error)->finish.x, 50);
  // A later finish replaces the earlier one, so 40 instead of 50 shows that the new text was read.
  write(std::string(k_frame) + "finish 40 0\n");
  EXPECT_EQ(content::load_level(1, &error)->finish.x, 40);
  write(std::string(k_frame) + "box 5 0 1e38 1e38\n");
  // The second pass asks for a text that was just refused. The error is cleared each time, so the
  // message must be given again and not merely be left over.
  for (int again = 0; again < 2; ++again) {
    error.clear();
    EXPECT_FALSE(content::load_level(1, &error));
    EXPECT_EQ(error, file.string() + ":4: box '1e38' is out of range (-1000 to 1000)");
  }
  // Back to the very text that loaded at first: the refusal in between must not stick to the file.
  write(k_frame);
  EXPECT_TRUE(content::load_level(1, &error));
  content::set_content_dir(previous);
}

}  // namespace
