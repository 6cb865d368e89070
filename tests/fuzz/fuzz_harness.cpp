// The fuzz loop: deterministic mutations of seed inputs, a watchdog per input, and the failing
// input saved to "fuzz-NAME-failure.input" in the working folder.
#include "tests/fuzz/fuzz_harness.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace fuzz {
namespace {

// An input that runs longer than this counts as a hang.
constexpr unsigned k_hang_seconds = 10;

// The input being run and where it goes on a failure; plain globals, for the signal handlers.
const std::string* g_current = nullptr;
// The name held here before the target is known; main writes the target's own name over it before
// the handlers go in. The handlers read it as a ready C string, so nothing has to be formatted
// inside a signal.
char g_failure_path[512] = "fuzz-failure.input";

// A write may take only part of the data, so the loop goes on from where the last one stopped. An
// error or a zero count ends it with the rest unwritten.
void write_all(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

// Async-signal-safe: only open, write and close.
void save_current_input() {
  // Null means no input is running, or the failure path has already saved it; both leave the disk
  // alone.
  if (g_current == nullptr) return;
  const int fd = ::open(g_failure_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  write_all(fd, g_current->data(), g_current->size());
  ::close(fd);
  const char note[] = "fuzz: the failing input was saved to ";
  write_all(2, note, sizeof note - 1);
  write_all(2, g_failure_path, std::strlen(g_failure_path));
  write_all(2, "\n", 1);
}

// Tells a hang apart from a crash, saves the input, then lets the process die by a signal so that
// the caller sees a failure.
void on_fatal_signal(int sig) {
  if (sig == SIGALRM) {
    const char hang[] = "fuzz: an input ran longer than the watchdog allows (a hang)\n";
    write_all(2, hang, sizeof hang - 1);
  }
  save_current_input();
  // Cleared so that a second pass through save_current_input, as from the sanitizer's death
  // callback, neither writes the file nor prints the note again.
  g_current = nullptr;
  // The default action must be back before the raise, or this handler would be entered again. A
  // hang ends as SIGABRT, any other signal as itself.
  signal(sig == SIGALRM ? SIGABRT : sig, SIG_DFL);
  raise(sig == SIGALRM ? SIGABRT : sig);
}

void install_handlers() {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizers report faults themselves and then exit; have them save the input first.
  __sanitizer_set_death_callback(save_current_input);
  // Only the hang and abort signals are taken here; the memory and arithmetic faults stay with the
  // sanitizer, whose callback does the saving.
  const int signals[] = {SIGALRM, SIGABRT};
#else
  const int signals[] = {SIGALRM, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif
  for (int sig : signals) signal(sig, on_fatal_signal);
}

// splitmix64: small, fast and the same on every machine, so a run can be repeated by its seed.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, n); n > 0.
  size_t below(size_t n) { return static_cast<size_t>(next() % n); }

 private:
  uint64_t state_;
};

// Words that break number and line handling in any text format.
const char* const k_common_words[] = {
    "nan",        "-nan",       "inf",      "-inf",    "1e38",        "-1e38",
    "3.5e38",     "1e300",      "1e-45",    "0x1p128", "9999999999",  "-2147483649",
    "2147483648", "4294967296", "0",        "-0",      "00000000001", "0.0000000001",
    " ",          "\t",         "\n",       "\r\n",    "\v",          "\f",
    ",",          ".",          "-",        "#",       "@",           "=",
    "\x00",       "\xff",       "\xc3\xa9",
};

// Makes one input from another by random edits. It keeps a reference to the target, which must
// outlive it, and all its choices come from one generator, so the same seed, seeds and size limit
// give the same inputs.
class Mutator {
 public:
  Mutator(uint64_t seed, const Target& target, size_t max_bytes)
      : random_(seed), target_(target), max_bytes_(max_bytes) {}

  // Applies one to four edits. Single edits may overshoot the size limit, and the cut at the end
  // brings the text back to it. The seed list must not be empty, since a splice picks from it.
  void mutate(std::string& s, const std::vector<std::string>& seeds) {
    const size_t steps = 1 + random_.below(4);
    for (size_t i = 0; i < steps; ++i) step(s, seeds);
    if (s.size() > max_bytes_) s.resize(max_bytes_);
  }

 private:
  std::string word() {
    const size_t common = std::size(k_common_words);
    const size_t n = common + target_.words.size();
    // One draw covers both lists: with 33 common words and 3 of the target's, a pick of 34 is the
    // target's word 1.
    const size_t pick = random_.below(n);
    if (pick < common) {
      const char* w = k_common_words[pick];
      // A word starting with a zero byte would become an empty string through the C string
      // constructor, so that byte is built by length.
      return w[0] == '\0' ? std::string(1, '\0') : std::string(w);
    }
    return target_.words[pick - common];
  }

  // A line's bounds around a random position.
  std::pair<size_t, size_t> some_line(const std::string& s) {
    const size_t at = random_.below(s.size());
    // In "a\nbc\nd", position 3 gives 2 to 5, the line "bc" with its newline. A position on a
    // newline gives an empty range, so repeating or removing that line changes nothing.
    size_t begin = s.rfind('\n', at);
    begin = begin == std::string::npos ? 0 : begin + 1;
    size_t end = s.find('\n', at);
    end = end == std::string::npos ? s.size() : end + 1;
    return {begin, end};
  }

  void step(std::string& s, const std::vector<std::string>& seeds) {
    // The edits below need a position inside the text, and below(0) would divide by zero, so an
    // empty text just becomes a word.
    if (s.empty()) {
      s = word();
      return;
    }
    const size_t at = random_.below(s.size());
    switch (random_.below(9)) {
      case 0:
        s[at] = static_cast<char>(s[at] ^ (1 << random_.below(8)));
        break;
      case 1:
        s[at] = static_cast<char>(random_.below(256));
        break;
      case 2:
        s.insert(at, word());
        break;
      case 3: {  // a number-like run replaced by a word
        // The run starts at the position, not at the number's first digit: in "12.5 press",
        // position 1 with the word "nan" gives "1nan press". On a separator the run is empty and
        // the word is inserted.
        size_t end = at;
        while (end < s.size() && s[end] != ' ' && s[end] != ',' && s[end] != '\n') ++end;
        s.replace(at, end - at, word());
        break;
      }
      case 4:
        s.erase(at, 1 + random_.below(std::min<size_t>(s.size() - at, 16)));
        break;
      case 5: {  // a line repeated
        const auto [begin, end] = some_line(s);
        const std::string line = s.substr(begin, end - begin);
        // Usually one to three copies, but one time in four up to 200, to reach inputs with many
        // lines.
        const size_t copies = 1 + random_.below(random_.below(4) == 0 ? 200 : 3);
        for (size_t i = 0; i < copies && s.size() < max_bytes_; ++i) s.insert(begin, line);
        break;
      }
      case 6: {  // a line removed
        const auto [begin, end] = some_line(s);
        s.erase(begin, end - begin);
        break;
      }
      case 7: {  // the tail of another seed spliced on
        const std::string& other = seeds[random_.below(seeds.size())];
        // For example, "0.5 press" cut at 4 and "1 click A" taken from 2 give "0.5 click A".
        if (!other.empty()) s = s.substr(0, at) + other.substr(random_.below(other.size()));
        break;
      }
      // Off a digit, a signed number goes in; the random shift of 0 to 62 bits spreads its size
      // from the full 64-bit range down to -2 to 1.
      default: {  // a digit run changed
        if (s[at] >= '0' && s[at] <= '9')
          s[at] = static_cast<char>('0' + random_.below(10));
        else
          s.insert(at, std::to_string(static_cast<int64_t>(random_.next()) >> random_.below(63)));
        break;
      }
    }
  }

  Random random_;
  const Target& target_;
  size_t max_bytes_;
};

std::string read_file(const char* path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  // Taken before the copy, so an empty file still counts as read.
  ok = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int usage(const Target& target) {
  std::fprintf(stderr,
               "usage: fuzz_%s [--iterations N] [--seed S] [--max-bytes B] [--once] [FILE...]\n",
               target.name.c_str());
  return 2;
}

}  // namespace

// Clears the current input after saving it, so the SIGABRT handler that abort triggers does not
// save it twice.
void fail(std::string_view what) {
  std::fprintf(stderr, "fuzz: check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  save_current_input();
  g_current = nullptr;
  std::abort();
}

int main(int argc, char** argv, const Target& target) {
  uint64_t iterations = 10000;
  uint64_t seed = 1;
  size_t max_bytes = 64 * 1024;
  bool once = false;
  std::vector<std::string> seeds = target.seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the value after the option and moves the loop past it; an option at the end of the
    // line prints the usage and exits with 2.
    const auto number = [&]() -> uint64_t {
      if (i + 1 >= argc) std::exit(usage(target));
      return std::strtoull(argv[++i], nullptr, 10);
    };
    if (arg == "--iterations") {
      iterations = number();
    } else if (arg == "--seed") {
      seed = number();
    } else if (arg == "--max-bytes") {
      max_bytes = number();
    } else if (arg == "--once") {
      once = true;
    } else if (arg.starts_with("--")) {
      return usage(target);
    } else {
      bool ok = false;
      seeds.push_back(read_file(argv[i], ok));
      if (!ok) {
        std::fprintf(stderr, "fuzz: cannot read %s\n", argv[i]);
        return 2;
      }
    }
  }
  std::snprintf(g_failure_path, sizeof g_failure_path, "fuzz-%s-failure.input",
                target.name.c_str());
  install_handlers();
  // Keeps at least one seed, as the draws over the seed list need a size above zero.
  if (seeds.empty()) seeds.emplace_back();

  // The pointer is set before the watchdog starts and cleared after it stops, so a hang always
  // finds its input. The string must live until the run returns.
  const auto run_one = [&](const std::string& input) {
    g_current = &input;
    alarm(k_hang_seconds);
    const bool accepted = target.run(input);
    alarm(0);
    g_current = nullptr;
    return accepted;
  };

  const auto started = std::chrono::steady_clock::now();
  uint64_t accepted = 0, runs = 0;
  if (once) {
    // Files were appended after the built-in seeds, so starting at that count replays the files
    // alone.
    for (size_t i = target.seeds.size(); i < seeds.size(); ++i, ++runs)
      accepted += run_one(seeds[i]);
  } else {
    // Each seed runs unchanged first, so two seeds and 10000 iterations make 10002 inputs.
    for (const std::string& s : seeds) accepted += run_one(s), ++runs;
    Mutator mutator(seed, target, max_bytes);
    // A generator apart from the mutator's, yet derived from the same seed, so the whole run still
    // repeats.
    Random pick(seed ^ 0x5EEDull);
    std::string input;
    for (uint64_t i = 0; i < iterations; ++i, ++runs) {
      // Mostly a fresh mutation of a seed; sometimes one more step on the last input, so that
      // changes pile up into inputs far from any seed.
      if (i == 0 || pick.below(4) != 0) input = seeds[pick.below(seeds.size())];
      mutator.mutate(input, seeds);
      accepted += run_one(input);
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Reached only when no input ended the process, which is what lets it say there were no faults.
  std::printf("fuzz %s: %llu inputs, %llu accepted, no faults, %.2f s (seed %llu)\n",
              target.name.c_str(), static_cast<unsigned long long>(runs),
              static_cast<unsigned long long>(accepted), seconds,
              static_cast<unsigned long long>(seed));
  return 0;
}

}  // namespace fuzz
