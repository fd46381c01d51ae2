/*
 * Runs one request on a worker that fills response_ and then sets done_; the destructor raises
 * cancel_ and joins.
 */
#include "platform/services/background_fetch.h"

#include <utility>

namespace platform {

BackgroundFetch::BackgroundFetch(HttpRequest request, std::string toFile) {
  // Replaces a cancel flag the caller may have set in the request.
  request.cancel = &cancel_;
  thread_ = std::thread([this, request = std::move(request), toFile = std::move(toFile)] {
    response_ = toFile.empty() ? HttpClient::Get(request) : HttpClient::GetToFile(request, toFile);
    // Set last: a reader that sees true can also read the finished response_.
    done_ = true;
  });
}

BackgroundFetch::~BackgroundFetch() {
  cancel_ = true;
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform
