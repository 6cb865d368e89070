// The loopback server on cpp-httplib.
#include "tests/support/loopback_server.hpp"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "platform/net/web_requests.hpp"
#include "services/deployment_settings.hpp"

namespace pf::test {

// Answers GET requests from fixed answers kept by path, while the test's thread changes those
// answers and reads the request counts through the same mutex. A held answer waits on a condition
// variable until release(), which the destructor also calls before it stops the server and joins
// its thread. The free functions below supply refused addresses, settings that point at them, and
// a frame loop that waits for network answers.
struct LoopbackServer::Impl {
  httplib::Server server;
  std::thread thread;
  // Lets the destructor's wait end even when listening fails before the server ever counts as
  // running.
  std::atomic<bool> listen_returned = false;
  int port = 0;
  mutable std::mutex mutex;
  std::condition_variable released_cv;
  // Never goes back to false: after one release(), later held answers go out at once.
  bool released = false;
  std::map<std::string, Answer> answers;
  std::map<std::string, int> counts;
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
  Impl& s = *impl_;
  s.server.Get(".*", [&s](const httplib::Request& req, httplib::Response& res) {
    Answer answer;
    {
      std::unique_lock lock(s.mutex);
      // Counted before the lookup and the wait, so unknown paths and requests still held are
      // included.
      ++s.counts[req.path];
      const auto it = s.answers.find(req.path);
      if (it == s.answers.end()) {
        res.status = 404;
        return;
      }
      // Copied, so serve() can replace the entry while this request waits; the wait gives up the
      // mutex meanwhile.
      answer = it->second;
      if (answer.held) s.released_cv.wait(lock, [&s] { return s.released; });
    }
    res.status = answer.status;
    if (!answer.truncated) {
      res.set_content(answer.body, "application/xml");
      return;
    }
    const std::string body = answer.body;
    // A 20-byte body is announced as 120 bytes: the call at offset 0 sends the 20, and the next,
    // at offset 20, returns false and ends the transfer early.
    res.set_content_provider(body.size() + 100, "application/xml",
                             [body](size_t offset, size_t, httplib::DataSink& sink) {
                               if (offset == 0) sink.write(body.data(), body.size());
                               return offset == 0;  // then the connection goes
                             });
  });
  // One request a connection: a kept-alive connection would hold the server's stop.
  s.server.set_keep_alive_max_count(1);
  // Bound and listening from here: a request queues until the thread accepts it.
  s.port = s.server.bind_to_any_port("127.0.0.1");
  s.thread = std::thread([&s] {
    s.server.listen_after_bind();
    s.listen_returned = true;
  });
}

LoopbackServer::~LoopbackServer() {
  // A handler still waiting on a held answer would keep the join below from finishing.
  release();
  // A stop before the accept loop runs would be lost.
  while (!impl_->server.is_running() && !impl_->listen_returned) std::this_thread::yield();
  impl_->server.stop();
  impl_->thread.join();
}

void LoopbackServer::serve(const std::string& path, Answer answer) {
  std::lock_guard lock(impl_->mutex);
  impl_->answers[path] = std::move(answer);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

void LoopbackServer::release() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->released = true;
  }
  impl_->released_cv.notify_all();
}

int LoopbackServer::requests(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  const auto it = impl_->counts.find(path);
  return it == impl_->counts.end() ? 0 : it->second;
}

std::string refused_url() {
  // A port the system hands out and takes back at once: nothing listens there.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Zeroed, so the port is 0, which asks the system to choose a free one; getsockname then reads
  // back its choice.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/allcomman.xml";
}

const std::filesystem::path& with_refused_settings(const std::filesystem::path& data_dir) {
  const std::string url = refused_url();
  std::error_code ignored;  // a folder that cannot be made is some test's point: left as it is
  std::filesystem::create_directories(data_dir, ignored);
  std::ofstream(data_dir / k_settings_file_name)
      << "AllCommonUrl = " << url
      << "\nCrossPromotionFolder = " << url.substr(0, url.rfind('/') + 1) << "\n";
  // This is the caller's own object, so the reference lasts only as long as the argument does.
  return data_dir;
}

bool run_until(pf::Engine& engine, const std::function<bool()>& done, int max_frames) {
  auto& web = engine.system<pf::WebRequests>();
  // `done` is asked before each frame, so a condition that already holds runs none; the call after
  // the loop catches one met by the last frame.
  for (int i = 0; i < max_frames && !done(); ++i) {
    web.wait_for_activity(0.05);
    engine.step_frame();
  }
  return done();
}

}  // namespace pf::test
