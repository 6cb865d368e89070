// bikegame-solve: makes a level's solution script. It rides the level on the held throttle and,
// wherever the ride crashes or stalls, searches the seconds before for a lean or a lifted
// throttle that gets further, until the ride finishes without a crash (also with every tap two
// frames early or late); then writes content/levels/N.solution.
#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/content_dir.hpp"
#include "content/levels/level_ride.hpp"
#include "content/run.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input_script.hpp"

namespace {

constexpr double k_controls_s = 5.05;      // the throttle goes down once the controls are up
constexpr double k_repress_s = 0.05;       // after a lean the throttle goes down again this late
constexpr double k_window_s = 3;           // how far before a crash or stall moves are tried
constexpr double k_grid_s = 0.1;           // spacing of the tried times
constexpr double k_stall_s = 4;            // a ride that gets no further this long is over
constexpr double k_finished = 1e9;         // the progress of a ride that finishes
constexpr int k_shift_frames[] = {-2, 2};  // the taps must also work this many frames off

enum class Kind { LeanForward, LeanBack, Coast };

struct Move {
  double at_s;
  Kind kind;
  double length_s;
  double end_s() const { return at_s + length_s + (kind == Kind::Coast ? 0 : k_repress_s); }
};

struct MoveKind {
  Kind kind;
  double length_s;
};
constexpr MoveKind k_kinds[] = {{Kind::LeanForward, 0.5}, {Kind::LeanForward, 0.25},
                                {Kind::LeanBack, 0.5},    {Kind::LeanBack, 0.25},
                                {Kind::Coast, 1.5},       {Kind::Coast, 0.75}};

std::string seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", s);
  return buf;
}

std::string describe(const Move& m) {
  char buf[96];
  const char* what = m.kind == Kind::LeanForward ? "lean forward"
                     : m.kind == Kind::LeanBack  ? "lean back"
                                                 : "coast (throttle lifted)";
  std::snprintf(buf, sizeof buf, "at %.2f s: %s for %.2f s", m.at_s, what, m.length_s);
  return buf;
}

// The script text: the throttle held from k_controls_s, each move lifting it for a while. A lean
// lifts the throttle finger with it, so that every finger is up and the lean clears.
std::string script_text(int level, const std::vector<Move>& moves, int shift_frames = 0) {
  const double shift = shift_frames * static_cast<double>(content::k_ride_frame_us) * 1e-6;
  std::ostringstream out;
  out << "# Level " << level << ": the throttle held from the moment the controls appear (5 s)";
  if (moves.empty()) {
    out << ".\n";
  } else {
    out << ", with these\n# moves. A lean lifts the throttle finger with it, so that every "
           "finger is up and the\n# lean clears; the throttle goes down again 0.05 s after each "
           "lean.\n";
    for (const Move& m : moves) out << "#   " << describe(m) << "\n";
  }
  out << "# Made by bikegame-solve.\n" << content::physics_stamp() << "\n";
  out << seconds(k_controls_s) << " press ForwardInput\n";
  for (const Move& m : moves) {
    const double t = m.at_s + shift;
    out << seconds(t) << " release ForwardInput\n";
    if (m.kind == Kind::Coast) {
      out << seconds(t + m.length_s) << " press ForwardInput\n";
      continue;
    }
    const char* lean = m.kind == Kind::LeanForward ? "RightLean" : "LeftLean";
    out << seconds(t) << " press " << lean << "\n";
    out << seconds(t + m.length_s) << " release " << lean << "\n";
    out << seconds(t + m.length_s + k_repress_s) << " press ForwardInput\n";
  }
  return out.str();
}

struct Score {
  double progress = 0;  // m reached; k_finished for a finish that also survives the shifts
  double event_s = 0;   // when the ride crashed or stopped getting further
  bool finished = false;
};

class Solver {
 public:
  Solver(int level, int jobs, int budget) : level_(level), jobs_(jobs), budget_(budget) {}

  std::optional<std::vector<Move>> solve() { return search({}, 0); }
  int rides() const { return rides_; }

 private:
  content::RideEnd ride(const std::vector<Move>& moves, int shift = 0) {
    ++rides_;
    std::string error;
    const auto script = pf::InputScript::parse(script_text(level_, moves, shift), &error);
    if (!script) return {};
    return content::ride_level(level_, *script, 120, k_stall_s);
  }

  // A finish counts only when it also survives the taps two frames off.
  Score score(const std::vector<Move>& moves) {
    const content::RideEnd r = ride(moves);
    Score s{r.best_x, r.crashed ? r.time_s : r.best_at_s, false};
    if (!r.completed || r.crashed) return s;
    for (int shift : k_shift_frames) {
      const content::RideEnd off = ride(moves, shift);
      if (!off.completed || off.crashed) {
        s.progress = std::min(static_cast<double>(off.best_x), s.progress);
        return s;
      }
    }
    s.progress = k_finished;
    s.finished = true;
    return s;
  }

  // Scores every candidate in `jobs_` processes at once (a ride keeps global state, so it runs
  // in a child of its own); the results come back through a pipe.
  std::vector<Score> score_all(const std::vector<std::vector<Move>>& candidates) {
    std::vector<Score> out(candidates.size());
    for (size_t first = 0; first < candidates.size(); first += static_cast<size_t>(jobs_)) {
      const size_t last = std::min(candidates.size(), first + static_cast<size_t>(jobs_));
      std::vector<std::pair<pid_t, int>> children;
      for (size_t i = first; i < last; ++i) {
        int fds[2];
        if (pipe(fds) != 0) return out;
        const pid_t pid = fork();
        if (pid == 0) {
          close(fds[0]);
          const Score s = score(candidates[i]);
          const ssize_t n = write(fds[1], &s, sizeof s);
          _exit(n == static_cast<ssize_t>(sizeof s) ? 0 : 1);
        }
        close(fds[1]);
        children.emplace_back(pid, fds[0]);
      }
      for (size_t i = first; i < last; ++i) {
        auto [pid, fd] = children[i - first];
        Score s;
        if (read(fd, &s, sizeof s) == static_cast<ssize_t>(sizeof s)) out[i] = s;
        close(fd);
        waitpid(pid, nullptr, 0);
      }
      rides_ += static_cast<int>(last - first);
    }
    return out;
  }

  // Depth-first: from the moves so far, tries one more move before the crash or stall and goes
  // on with the few that get furthest.
  std::optional<std::vector<Move>> search(const std::vector<Move>& moves, int depth) {
    const Score now = score(moves);
    std::printf("%*s%zu moves: %s\n", depth * 2, "", moves.size(),
                now.finished ? "finishes"
                             : ("gets to " + std::to_string(now.progress) + " m, stops at " +
                                seconds(now.event_s) + " s")
                                   .c_str());
    std::fflush(stdout);
    if (now.finished) return moves;
    if (depth >= 24 || rides_ >= budget_) return std::nullopt;

    const double earliest = std::max(
        moves.empty() ? k_controls_s + 0.2 : moves.back().end_s() + 0.1, now.event_s - k_window_s);
    std::vector<std::vector<Move>> candidates;
    for (double t = now.event_s - k_grid_s; t >= earliest - 1e-9; t -= k_grid_s)
      for (const MoveKind& k : k_kinds) {
        std::vector<Move> next = moves;
        next.push_back({std::round(t * 1000) / 1000, k.kind, k.length_s});
        candidates.push_back(std::move(next));
      }
    const std::vector<Score> scores = score_all(candidates);
    std::vector<size_t> order(candidates.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return scores[a].progress > scores[b].progress; });
    int tried = 0;
    for (size_t i : order) {
      if (tried == 3 || scores[i].progress < now.progress + 1) break;
      ++tried;
      if (scores[i].finished) return candidates[i];
      if (auto found = search(candidates[i], depth + 1)) return found;
      if (rides_ >= budget_) break;
    }
    return std::nullopt;
  }

  int level_, jobs_, budget_;
  int rides_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"bikegame-solve: makes a level's solution script"};
  int level = 0, jobs = 4, budget = 20000;
  std::string content_dir, out_file;
  cli.add_option("--level", level, "The level to solve")->required()->check(CLI::PositiveNumber);
  cli.add_option("--content-dir", content_dir, "Folder of the levels (default: as bikegame)");
  cli.add_option("--out", out_file, "Where to write the script (default: the level's .solution)");
  cli.add_option("--jobs", jobs, "Rides run at once")->check(CLI::Range(1, 64));
  cli.add_option("--budget", budget, "Give up after this many rides")->check(CLI::PositiveNumber);
  CLI11_PARSE(cli, argc, argv);

  pf::log::set_sink([](pf::log::Level l, std::string_view text) {
    if (l == pf::log::Level::Warning || l == pf::log::Level::Error)
      std::fprintf(stderr, "%s: %.*s\n", l == pf::log::Level::Error ? "error" : "warning",
                   static_cast<int>(text.size()), text.data());
  });
  if (!content_dir.empty()) content::set_content_dir(content_dir);
  const std::filesystem::path out =
      out_file.empty() ? content::solution_file(level) : std::filesystem::path(out_file);

  Solver solver(level, jobs, budget);
  const std::optional<std::vector<Move>> moves = solver.solve();
  if (!moves) {
    std::printf("level %d: no solution found in %d rides\n", level, solver.rides());
    return 1;
  }
  std::ofstream file(out);
  file << script_text(level, *moves);
  if (!file.flush()) {
    std::fprintf(stderr, "error: cannot write %s\n", out.string().c_str());
    return 1;
  }
  std::printf("wrote %s (%zu moves, %d rides)\nlevel %d: complete\n", out.string().c_str(),
              moves->size(), solver.rides(), level);
  return 0;
}
