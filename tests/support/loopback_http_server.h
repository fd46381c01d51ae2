// A small HTTP server for tests, on 127.0.0.1 and a free port picked by the system, running on
// its own threads from construction until destruction (or Stop).
//
//   testing_support::LoopbackHttpServer server;
//   server.Serve("/config.json", LoopbackHttpServer::Reply().Body(R"({"a":1})"));
//   server.Serve("/slow", LoopbackHttpServer::Reply().Body("{}").Delay(std::chrono::seconds(5)));
//   std::string url = server.Url("/config.json");  // "http://127.0.0.1:PORT/config.json"
//   ... fetch it ...
//   EXPECT_EQ(server.Requests("/config.json"), 1);
//
// Paths not served answer 404. A delayed reply waits before sending anything and is cut short
// when the server stops, so a test never waits for it on the way out.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace testing_support {

class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::chrono::milliseconds delay{0};
    // When set, sent as the Location header (redirect tests).
    std::string location;

    // Chained set-up: Reply().Status(302).Location(url).
    Reply& Status(int s) { return status = s, *this; }
    Reply& Body(std::string b) { return body = std::move(b), *this; }
    Reply& ContentType(std::string t) { return contentType = std::move(t), *this; }
    Reply& Delay(std::chrono::milliseconds d) { return delay = d, *this; }
    Reply& Location(std::string l) { return location = std::move(l), *this; }
  };
  // Called for each GET on a path; `query` is the raw query text without the '?'.
  using Handler = std::function<Reply(const std::string& query)>;

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Replaces what the path answers.
  void Serve(const std::string& path, Reply reply);
  void Serve(const std::string& path, Handler handler);

  int port() const;
  std::string Url(const std::string& path) const;
  // GET requests received on the path so far.
  int Requests(const std::string& path) const;
  // Stops answering and closes the port; later requests fail to connect.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace testing_support
