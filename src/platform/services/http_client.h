// A small blocking HTTP(S) GET into memory or into a file, built on libcurl.
//
//   platform::HttpRequest req;
//   req.url = "https://example.test/config.json";
//   req.maxBytes = 64 * 1024;                       // bigger answers fail
//   req.timeout = std::chrono::milliseconds(8000);  // the whole transfer, connect included
//   platform::HttpResponse res = platform::HttpClient::Get(req);
//   if (res.Ok()) Use(res.body); else Log::Warning(res.error);
//
//   req.maxBytes = 50 * 1024 * 1024;
//   res = platform::HttpClient::GetToFile(req, "/data/packs/hair.zip");  // res.body stays empty
//
// Get blocks until the answer, an error, the timeout or `cancel` turning true, so call it from a
// worker thread, never from the frame loop. It is safe to call from several threads at once (each
// call uses its own handle; the library is set up once, on first use). Only http:// and https://
// URLs are fetched, and redirects are followed only to http(s) (at most `maxRedirects`). No shell
// or outside program is ever involved. Certificates are checked for https.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace platform {

struct HttpRequest {
  std::string url;
  // Answers with more body bytes than this fail with an error (the transfer stops early).
  std::size_t maxBytes = 64 * 1024;
  // Limit for the whole transfer; slower answers fail.
  std::chrono::milliseconds timeout{10000};
  // Limit for connecting alone (never more than `timeout`).
  std::chrono::milliseconds connectTimeout{5000};
  long maxRedirects = 3;
  // When set and it turns true, the transfer stops soon after with an error ("cancelled").
  const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse {
  // The HTTP status of the last answer, 0 when no answer arrived.
  long status = 0;
  std::string body;
  // Empty when the transfer completed; otherwise why it failed, in words fit for a log line.
  // A completed transfer with a status outside 200-299 has an error text too.
  std::string error;
  // Why it failed, for callers that branch on it (Storage: the file of GetToFile failed).
  enum class Failure { None, BadUrl, Network, Timeout, TooLarge, Cancelled, HttpStatus, Storage };
  Failure failure = Failure::None;

  bool Ok() const { return failure == Failure::None; }
};

class HttpClient {
 public:
  static HttpResponse Get(const HttpRequest& request);
  // Writes the body to `path`. The bytes go to "<path>.part" first, which is renamed over `path`
  // only when the whole answer arrived with a 2xx status; on any failure the part file is removed
  // and an existing file at `path` is left as it was. The caller chooses `path`: it is used as
  // given, nothing from the server (names, headers) goes into it.
  static HttpResponse GetToFile(const HttpRequest& request, const std::string& path);
};

}  // namespace platform
