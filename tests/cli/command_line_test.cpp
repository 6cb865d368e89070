// bikegame's command line, run as the real executable: every bad argument is refused with one
// plain sentence and status 2, and a run that cannot deliver a requested output exits with 1.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/test_world.hpp"

namespace {

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr together
};

std::string quoted(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

Outcome run_bikegame(const std::vector<std::string>& args, const std::string& data_dir) {
  pf::test::with_refused_settings(data_dir);  // an online start asks no name server
  std::string command = quoted(BIKEGAME_EXE) + " --data-dir " + quoted(data_dir);
  for (const std::string& arg : args) command += " " + quoted(arg);
  command += " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, n);
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(CommandLine, EveryBadArgumentGetsOneSentenceAndStatusTwo) {
  pf::test::TempDir dir;
  const std::string folder = dir.path().string();
  struct Case {
    std::vector<std::string> args;
    const char* says;  // part of the one line printed
  };
  const Case cases[] = {
      {{"--seconds", "abc"}, "--seconds 'abc'"},
      {{"--seconds", "-1"}, "--seconds '-1'"},
      {{"--seconds", "nan"}, "--seconds 'nan'"},
      {{"--seconds", "1e300"}, "--seconds '1e300'"},
      {{"--level", "0"}, "--level '0'"},
      {{"--level", "x"}, "--level 'x'"},
      {{"--level", "99999999999"}, "--level '99999999999'"},
      {{"--level", "21"}, "21"},
      {{"--seed", "-5"}, "--seed '-5'"},
      {{"--scene", "Nowhere"}, "Nowhere"},
      {{"--hold", "1,nan"}, "--hold"},
      {{"--size", "0x5"}, "--size"},
      {{"--screenshot", "x.png@1e300"}, "x.png@1e300"},
      {{"--screenshot", "x.png@nan"}, "x.png@nan"},
      {{"--input", folder}, "is a folder"},
      {{"--input", folder + "/missing.input"}, "missing.input"},
      {{"--bogus"}, "--bogus"},
      {{"--level", "1", "extra"}, "extra"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    const Outcome out = run_bikegame(c.args, folder + "/data");
    EXPECT_EQ(out.status, 2) << out.output;
    EXPECT_EQ(out.output.rfind("error: ", 0), 0u) << out.output;
    EXPECT_NE(out.output.find(c.says), std::string::npos) << out.output;
    // One line, and no number spelled out to hundreds of digits.
    EXPECT_EQ(out.output.find('\n'), out.output.size() - 1) << out.output;
    EXPECT_LT(out.output.size(), 160u) << out.output;
  }
}

TEST(CommandLine, ARunThatCannotDeliverARequestedOutputExitsWithOne) {
  pf::test::TempDir dir;
  const std::string folder = dir.path().string();
  pf::test::TempDir blocker_dir;
  const std::string blocker = blocker_dir.path().string() + "/a-file";
  FILE* f = std::fopen(blocker.c_str(), "w");
  ASSERT_TRUE(f);
  std::fclose(f);
  const std::string long_name = folder + "/" + std::string(80, 'n') + ".png";
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {{"--scene", "Demo", "--screenshot", blocker + "/x.png@0.2"}, 1, "cannot write"},
      {{"--scene", "Demo", "--seconds", "0.5", "--screenshot", long_name + "@3"},
       1,
       "not taken: the run ended at game time 0.500"},
      {{"--scene", "Demo", "--seconds", "0.5", "--hold", "NoSuchButton"},
       0,
       "--hold NoSuchButton: no target of that name appeared"},
      {{"--scene", "Demo", "--seconds", "0.5", "--screenshot", folder + "/ok.png@0.2"},
       0,
       "ok.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const Outcome out = run_bikegame(c.args, folder + "/data");
    EXPECT_EQ(out.status, c.status) << out.output;
    EXPECT_NE(out.output.find(c.says), std::string::npos) << out.output;
  }
}

TEST(CommandLine, ALevelRunEndsTwoSecondsAfterTheLevelEndsUnlessGivenALength) {
  pf::test::TempDir dir;
  const std::string crash = std::string(BIKEGAME_CONTENT) + "/crash_level1.input";
  // The level fails at 7.98 s; the camera lets go of the wreck 1.7 s later; the opponent rides
  // on and takes its second star at 14.25 s.
  const Outcome short_run =
      run_bikegame({"--level", "1", "--input", crash}, (dir.path() / "a").string());
  EXPECT_EQ(short_run.status, 0);
  EXPECT_NE(short_run.output.find("camera released"), std::string::npos) << short_run.output;
  EXPECT_EQ(short_run.output.find("star collected (2)"), std::string::npos) << short_run.output;
  EXPECT_NE(short_run.output.find("level 1: failed\ncoins: 0\n"), std::string::npos);
  const Outcome fixed = run_bikegame({"--level", "1", "--input", crash, "--seconds", "15"},
                                     (dir.path() / "b").string());
  EXPECT_NE(fixed.output.find("star collected (2)"), std::string::npos) << fixed.output;
  EXPECT_NE(fixed.output.find("level 1: failed\ncoins: 0\n"), std::string::npos);
}

// content/exit_prompt.input: the back key opens the exit prompt and NO closes it, and in the menu
// its YES ends the run there and then (not at --seconds), with what the run stored on disk: the
// next launch finds the welcome gift claimed and paid.
TEST(CommandLine, TheExitPromptsYesEndsTheRunWithItsStoreWritten) {
  pf::test::TempDir dir;
  const std::string script = std::string(BIKEGAME_CONTENT) + "/exit_prompt.input";
  const std::string data = (dir.path() / "data").string();
  const Outcome quit = run_bikegame({"--input", script, "--seconds", "600"}, data);
  EXPECT_EQ(quit.status, 0) << quit.output;
  for (const char* line : {"coins added: 500", "pop-up: exit", "exit prompt closed",
                           "scene Menu loaded", "[   6.000] pop-up: exit"})
    EXPECT_NE(quit.output.find(line), std::string::npos) << line << "\n" << quit.output;
  const size_t at = quit.output.find("] quit\n");
  ASSERT_NE(at, std::string::npos) << quit.output;
  EXPECT_EQ(quit.output.find("\n[", at), std::string::npos) << quit.output;  // nothing after it
  EXPECT_NE(quit.output.find("\ncoins: 500\n", at), std::string::npos) << quit.output;

  const Outcome again = run_bikegame({"--input", script, "--seconds", "1"}, data);
  EXPECT_EQ(again.output.find("welcome gift"), std::string::npos) << again.output;
  EXPECT_NE(again.output.find("\ncoins: 500\n"), std::string::npos) << again.output;
}

}  // namespace
