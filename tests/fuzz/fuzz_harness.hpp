// A small mutation fuzzer for the game's parsers and geometry: a target is a function over one
// input text; the harness mutates seed inputs (real files and built-in examples) for a fixed
// number of iterations, and saves the input of any crash, hang or failed check for replay.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Target {
  std::string name;
  // Runs one input; true when the code under test accepted it (for the closing count). A fault
  // is a crash, a hang or a failed check().
  std::function<bool(std::string_view input)> run;
  std::vector<std::string> seeds;  // built-in inputs, besides the seed files given
  std::vector<std::string> words;  // the format's own words, spliced in by the mutator
};

// The whole executable: `NAME [--iterations N] [--seed S] [--max-bytes B] [--once] [FILE...]`.
// FILEs are seeds; with --once each FILE is run once as it is (to replay a saved failure).
// Returns the exit status.
int main(int argc, char** argv, const Target& target);

// Reports a broken property of the current input, saves the input and aborts.
[[noreturn]] void fail(std::string_view what);
inline void check(bool ok, std::string_view what) {
  if (!ok) fail(what);
}

}  // namespace fuzz
