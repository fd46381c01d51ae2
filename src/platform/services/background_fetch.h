// One web request on a thread of its own, so the frame loop never waits on the network. The main
// thread polls done() and then reads response(); destroying the fetch cancels it and waits for
// the thread.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "platform/services/http_client.h"

namespace platform {

class BackgroundFetch {
 public:
  // With `toFile` the answer goes to that file (HttpClient::GetToFile), else into the response.
  explicit BackgroundFetch(HttpRequest request, std::string toFile = "");
  ~BackgroundFetch();
  BackgroundFetch(const BackgroundFetch&) = delete;
  BackgroundFetch& operator=(const BackgroundFetch&) = delete;

  bool done() const { return done_; }
  // Only once done() is true.
  const HttpResponse& response() const { return response_; }

 private:
  std::atomic<bool> done_{false};
  std::atomic<bool> cancel_{false};
  HttpResponse response_;
  std::thread thread_;
};

}  // namespace platform
