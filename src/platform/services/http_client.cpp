/*
 * Fetches a web address into memory or into a file through libcurl. Get and GetToFile each set up
 * a Transfer and hand it to Perform, which configures a curl handle, runs it and turns the outcome
 * into an HttpResponse. While curl runs it calls OnData for arriving bytes and OnProgress for
 * cancelling, and OnData leaves flags in the Transfer that tell Perform why it stopped. GetToFile
 * owns the file handle: it opens it before Perform and closes it afterwards.
 */
#include "platform/services/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace platform {

namespace {

// The library wants one set-up per process before handles are made from several threads.
bool CurlReady() {
  static std::once_flag once;
  static bool ready = false;
  // Runs once even when it fails, so a failed start is remembered and not tried again.
  std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
  return ready;
}

bool HasWebScheme(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// Where the bytes of one transfer go: the response body or an open file.
struct Transfer {
  // OnData writes to `file` when it is set and otherwise to `body`, so one of them must be set
  // before the transfer starts.
  std::string* body = nullptr;
  std::FILE* file = nullptr;
  std::size_t received = 0;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  bool writeFailed = false;
  const std::atomic<bool>* cancel = nullptr;
};

// Curl takes a return value other than the number of bytes offered as a failed write and ends the
// transfer.
std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  // Checked before storing, so the limit is not passed: with maxBytes 100 and 90 received, a block
  // of 20 makes 110 and none of it is kept.
  if (t->received + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // stops the transfer with a write error
  }
  if (t->file) {
    if (std::fwrite(data, 1, n, t->file) != n) {
      t->writeFailed = true;
      return 0;
    }
  } else {
    t->body->append(data, n);
  }
  t->received += n;
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // A non-zero answer makes curl abort; without a cancel flag the transfer runs on.
  return (t->cancel && t->cancel->load()) ? 1 : 0;
}

long ClampMs(std::chrono::milliseconds ms) {
  // At least 1, because curl reads 0 as its default, which for the whole transfer means no limit.
  return static_cast<long>(std::max<std::chrono::milliseconds::rep>(1, ms.count()));
}

// Clears the body, so a partly received answer is not handed on with the failure.
HttpResponse Fail(HttpResponse r, HttpResponse::Failure failure, std::string error) {
  r.failure = failure;
  r.error = std::move(error);
  r.body.clear();
  return r;
}

HttpResponse Perform(const HttpRequest& request, Transfer& t) {
  HttpResponse res;
  if (!HasWebScheme(request.url)) {
    return Fail(res, HttpResponse::Failure::BadUrl,
                "only http:// and https:// addresses are fetched: '" + request.url + "'");
  }
  if (!CurlReady())
    return Fail(res, HttpResponse::Failure::Network, "the network library did not start");
  CURL* curl = curl_easy_init();
  if (!curl) return Fail(res, HttpResponse::Failure::Network, "no network handle");

  // The body lives in `res`, which stays in place until curl is done.
  if (!t.file) t.body = &res.body;
  t.maxBytes = request.maxBytes;
  t.cancel = request.cancel;
  // Starts out zeroed, so the first character shows later whether curl wrote a message.
  char errorText[CURL_ERROR_SIZE] = {0};
  long timeoutMs = ClampMs(request.timeout);
  // Connecting may not take longer than the whole request: a timeout of 5000 ms cuts a connect
  // timeout of 10000 ms to 5000.
  long connectMs = std::min(timeoutMs, ClampMs(request.connectTimeout));

  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Holds redirects to the same two schemes, since HasWebScheme sees just the first address.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, std::max(0L, request.maxRedirects));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: thread safe
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  // Stops early when the server announces too large a size; OnData counts the bytes for answers
  // that announce none.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  // Curl does not call the progress function unless this is 0, and cancelling depends on it.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Addresses on this machine are reached directly even when a proxy is configured.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "hair-salon/1");

  CURLcode code = curl_easy_perform(curl);
  // Has to be read before the handle is cleaned up.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &res.status);
  curl_easy_cleanup(curl);

  if (code != CURLE_OK) {
    std::string why = errorText[0] ? errorText : curl_easy_strerror(code);
    // The flags are tested first because both stops in OnData reach this point as the same curl
    // write error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      return Fail(res, HttpResponse::Failure::TooLarge,
                  "the answer is larger than " + std::to_string(request.maxBytes) + " bytes");
    }
    if (t.writeFailed)
      return Fail(res, HttpResponse::Failure::Storage, "the file could not be written");
    if (code == CURLE_ABORTED_BY_CALLBACK)
      return Fail(res, HttpResponse::Failure::Cancelled, "cancelled");
    if (code == CURLE_OPERATION_TIMEDOUT) {
      return Fail(res, HttpResponse::Failure::Timeout,
                  "no complete answer within " + std::to_string(timeoutMs) + " ms (" + why + ")");
    }
    if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) {
      return Fail(res, HttpResponse::Failure::BadUrl, why);
    }
    return Fail(res, HttpResponse::Failure::Network, why);
  }
  // With redirects turned off, a 302 ends here too. The body is kept, unlike in Fail, so the
  // caller can read the server's error page.
  if (res.status < 200 || res.status > 299) {
    res.failure = HttpResponse::Failure::HttpStatus;
    res.error = "the server answered " + std::to_string(res.status);
  }
  return res;
}

}  // namespace

HttpResponse HttpClient::Get(const HttpRequest& request) {
  Transfer t;
  return Perform(request, t);
}

// Downloads to "<path>.part" and renames at the end, so a failed download leaves an existing file
// at `path` as it was.
HttpResponse HttpClient::GetToFile(const HttpRequest& request, const std::string& path) {
  namespace fs = std::filesystem;
  if (path.empty()) return Fail({}, HttpResponse::Failure::Storage, "no file to download into");
  if (!HasWebScheme(request.url)) return Get(request);  // the same refusal, before any file is made
  const std::string part = path + ".part";
  Transfer t;
  t.file = std::fopen(part.c_str(), "wb");
  if (!t.file)
    return Fail({}, HttpResponse::Failure::Storage,
                "'" + part + "' could not be opened for writing");
  HttpResponse res = Perform(request, t);
  // Closing writes out what is still buffered, so a full disk may show up only now. The file is
  // closed whatever the result was.
  bool closed = std::fclose(t.file) == 0;
  std::error_code ec;
  // Tested just after a good transfer, so an earlier failure keeps its own reason.
  if (res.Ok() && !closed)
    res = Fail(res, HttpResponse::Failure::Storage, "'" + part + "' could not be written");
  if (res.Ok()) {
    fs::rename(part, path, ec);
    if (ec)
      res = Fail(res, HttpResponse::Failure::Storage,
                 "'" + path + "' could not be replaced: " + ec.message());
  }
  // Covers each failure after the file was opened, a failed rename included; an error in removing
  // it is ignored.
  if (!res.Ok()) fs::remove(part, ec);
  return res;
}

}  // namespace platform
