/*
 * Runs an HTTP server on its own threads and answers GET requests from a table of handlers that a
 * test can change at any time. One catch-all route leads every GET to the same function, which
 * counts it, finds the handler and sends its reply. The table, the counts and the stop flag are
 * shared between threads under one mutex.
 */
#include "support/loopback_http_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testing_support {

struct LoopbackHttpServer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  std::condition_variable stopping;
  bool stopped = false;
  std::map<std::string, Handler> routes;
  std::map<std::string, int> requests;

  void Answer(const httplib::Request& req, httplib::Response& res) {
    // The handler is copied under the lock but called outside it, so it may call Serve or Requests
    // itself without a deadlock.
    Handler handler;
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Counted before the look-up, so paths that answer 404 count too.
      ++requests[req.path];
      auto it = routes.find(req.path);
      if (it != routes.end()) handler = it->second;
    }
    if (!handler) {
      res.status = 404;
      res.set_content("not served", "text/plain");
      return;
    }
    std::string query;
    if (auto q = req.target.find('?'); q != std::string::npos) query = req.target.substr(q + 1);
    Reply reply = handler(query);
    if (reply.delay.count() > 0) {
      std::unique_lock<std::mutex> lock(mutex);
      // Waiting releases the mutex. The stop flag is tested before sleeping as well, so a stop
      // that came first is not missed.
      stopping.wait_for(lock, reply.delay, [this] { return stopped; });
    }
    res.status = reply.status;
    if (!reply.location.empty()) res.set_header("Location", reply.location);
    res.set_content(reply.body, reply.contentType.c_str());
  }
};

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
  Impl* impl = impl_.get();
  impl->server.Get(".*", [impl](const httplib::Request& req, httplib::Response& res) {
    impl->Answer(req, res);
  });
  // Binding happens before the thread starts, so the port is known by the time Url is used.
  impl->port = impl->server.bind_to_any_port("127.0.0.1");
  if (impl->port <= 0) throw std::runtime_error("the loopback test server found no free port");
  impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  // stop() only takes effect once the loop runs, so wait for it before handing the server out.
  while (!impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
  Stop();
}

void LoopbackHttpServer::Serve(const std::string& path, Reply reply) {
  Serve(path, Handler([reply](const std::string&) { return reply; }));
}

void LoopbackHttpServer::Serve(const std::string& path, Handler handler) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->routes[path] = std::move(handler);
}

int LoopbackHttpServer::port() const {
  return impl_->port;
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

int LoopbackHttpServer::Requests(const std::string& path) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  auto it = impl_->requests.find(path);
  return it == impl_->requests.end() ? 0 : it->second;
}

void LoopbackHttpServer::Stop() {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // A second call returns here, so the destructor can follow an explicit Stop.
    if (impl_->stopped) return;
    impl_->stopped = true;
  }
  // Delayed replies must be woken before the join, or it would wait out their delays.
  impl_->stopping.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

}  // namespace testing_support
