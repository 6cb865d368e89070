// A small HTTP server on 127.0.0.1 for tests of remote documents: it answers fixed paths with
// fixed answers from a thread of its own. An answer can be held back until the test releases it
// (a slow server, without any waiting in the test) or cut short (a truncated body).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.hpp"

namespace pf::test {

class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    bool truncated = false;  // announces more bytes than it sends, then hangs up
    bool held = false;       // waits for release()
  };

  LoopbackServer();  // listening on a free port when it returns
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void serve(const std::string& path, Answer answer);
  // "http://127.0.0.1:PORT" followed by the path.
  std::string url(const std::string& path) const;
  // Lets every held answer go.
  void release();
  int requests(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// An address on this machine where nothing listens: its connection is refused.
std::string refused_url();

// Writes the data folder's settings with the remote configuration and the cross-promotion folder
// at a refused loopback address: a run that goes online then fails its fetches at once and asks
// no name server. Returns `data_dir`, for an engine built on it.
const std::filesystem::path& with_refused_settings(const std::filesystem::path& data_dir);

// Runs frames, letting network answers arrive between them, until `done` or `max_frames`; true
// when `done` became true.
bool run_until(pf::Engine& engine, const std::function<bool()>& done, int max_frames = 600);

}  // namespace pf::test
