/*
 * Runs the HTTP client against a small server on the loopback interface and checks how each
 * outcome is classed: success, bad status, too large, timeout, cancelled, refused address, network
 * or storage failure. A test registers replies by path, fetches them through server.Url, then
 * looks at failure, status, body and error together. Get returns the body in memory, while
 * GetToFile leaves it empty and puts the bytes in a file, which may only change once the whole
 * answer has arrived.
 */
#include "platform/services/http_client.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "support/loopback_http_server.h"

namespace {

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;
using testing_support::LoopbackHttpServer;
using Failure = HttpResponse::Failure;
using namespace std::chrono_literals;

// One row of the table below. The status is compared only for success and HttpStatus, so the value
// given in the other rows is not checked.
struct Case {
  const char* name;
  LoopbackHttpServer::Reply reply;
  std::size_t maxBytes;
  std::chrono::milliseconds timeout;
  Failure failure;
  long status;
  std::string body;  // expected body when the fetch succeeds
};

TEST(HttpClient, AnswersFromALoopbackServer) {
  // 70 KiB is 71680 bytes, over the 65536 byte cap of the oversized case. The 1024 byte string
  // meets its own cap exactly, and one more byte must tip it over: the limit is inclusive.
  const std::string big(70 * 1024, 'x');
  const std::string exact(1024, 'y');
  const std::vector<Case> cases = {
      {"good", LoopbackHttpServer::Reply().Status(200).Body(R"({"a":1})"), 64 * 1024, 2000ms,
       Failure::None, 200, R"({"a":1})"},
      {"empty 204", LoopbackHttpServer::Reply().Status(204).Body(""), 64 * 1024, 2000ms,
       Failure::None, 204, ""},
      {"server error", LoopbackHttpServer::Reply().Status(500).Body("oops"), 64 * 1024, 2000ms,
       Failure::HttpStatus, 500, ""},
      {"not found", LoopbackHttpServer::Reply().Status(404), 64 * 1024, 2000ms, Failure::HttpStatus,
       404, ""},
      {"oversized", LoopbackHttpServer::Reply().Status(200).Body(big), 64 * 1024, 2000ms,
       Failure::TooLarge, 200, ""},
      {"exactly the cap", LoopbackHttpServer::Reply().Status(200).Body(exact), 1024, 2000ms,
       Failure::None, 200, exact},
      {"one byte over", LoopbackHttpServer::Reply().Status(200).Body(exact + "z"), 1024, 2000ms,
       Failure::TooLarge, 200, ""},
      {"too slow", LoopbackHttpServer::Reply().Status(200).Body("{}").Delay(5000ms), 64 * 1024,
       300ms, Failure::Timeout, 0, ""},
  };
  LoopbackHttpServer server;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    // Each case gets a path of its own, so a slow reply from one case cannot be taken for
    // another's.
    std::string path = "/case" + std::to_string(i);
    server.Serve(path, c.reply);
    auto start = std::chrono::steady_clock::now();
    HttpResponse r =
        HttpClient::Get({.url = server.Url(path), .maxBytes = c.maxBytes, .timeout = c.timeout});
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.failure, c.failure) << r.error;
    EXPECT_EQ(r.Ok(), c.failure == Failure::None);
    // The error text is filled exactly when the fetch failed, so callers may log it without
    // looking at the kind of failure.
    EXPECT_EQ(r.error.empty(), c.failure == Failure::None) << r.error;
    if (c.failure == Failure::None || c.failure == Failure::HttpStatus) {
      EXPECT_EQ(r.status, c.status);
    }
    if (c.failure == Failure::None) {
      EXPECT_EQ(r.body, c.body);
    }
    // No cut-off body is handed out: a caller must not parse the first part of an answer as if it
    // were whole.
    if (c.failure == Failure::TooLarge) {
      EXPECT_TRUE(r.body.empty());
    }
    if (c.failure == Failure::Timeout) {
      // The reply is held back for 5 seconds and the limit is 300 ms. Ending within 3 seconds
      // shows that the client gave up by itself, with room for a busy machine.
      EXPECT_LT(took, 3000ms);
    }
  }
}

TEST(HttpClient, FetchesOnlyWebAddresses) {
  // Besides other schemes, the list has an empty string and an address with no scheme at all: the
  // client does not guess http for them.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "",
                          "127.0.0.1/x", "javascript:alert(1)"}) {
    SCOPED_TRACE(url);
    HttpResponse r = HttpClient::Get({.url = url});
    EXPECT_EQ(r.failure, Failure::BadUrl);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.body.empty());
  }
}

TEST(HttpClient, FollowsRedirectsOnlyToWebAddresses) {
  LoopbackHttpServer server;
  server.Serve("/target", LoopbackHttpServer::Reply().Status(200).Body("landed"));
  server.Serve("/to-web", LoopbackHttpServer::Reply().Status(302).Location(server.Url("/target")));
  // The first address is a plain web one, so the scheme has to be checked again on the redirect's
  // target.
  server.Serve("/to-file", LoopbackHttpServer::Reply().Status(302).Location("file:///etc/passwd"));

  HttpResponse web = HttpClient::Get({.url = server.Url("/to-web")});
  EXPECT_TRUE(web.Ok()) << web.error;
  EXPECT_EQ(web.body, "landed");

  HttpResponse file = HttpClient::Get({.url = server.Url("/to-file")});
  EXPECT_FALSE(file.Ok());
  EXPECT_TRUE(file.body.empty());
  EXPECT_EQ(file.body.find("root:"), std::string::npos);

  // With no redirects allowed the 302 is itself the final answer, and as it is not a success it
  // counts as HttpStatus.
  HttpResponse none = HttpClient::Get({.url = server.Url("/to-web"), .maxRedirects = 0});
  EXPECT_EQ(none.failure, Failure::HttpStatus);
  EXPECT_EQ(none.status, 302);
}

TEST(HttpClient, AClosedPortIsANetworkFailure) {
  // The server is destroyed at the end of the block, which leaves a well-formed address with
  // nobody listening on its port.
  std::string url;
  {
    LoopbackHttpServer server;
    url = server.Url("/gone");
  }
  HttpResponse r = HttpClient::Get({.url = url, .timeout = 2000ms});
  EXPECT_EQ(r.failure, Failure::Network) << r.error;
  EXPECT_EQ(r.status, 0);
}

TEST(HttpClient, CancelStopsASlowTransferEarly) {
  LoopbackHttpServer server;
  server.Serve("/slow", LoopbackHttpServer::Reply().Body("{}").Delay(10000ms));
  std::atomic<bool> cancel{false};
  // Cancel comes at 200 ms, long before the 8 second timeout and the 10 second reply. A Cancelled
  // result in under 5 seconds therefore can only come from the flag.
  std::thread canceller([&] {
    std::this_thread::sleep_for(200ms);
    cancel = true;
  });
  auto start = std::chrono::steady_clock::now();
  HttpResponse r =
      HttpClient::Get({.url = server.Url("/slow"), .timeout = 8000ms, .cancel = &cancel});
  auto took = std::chrono::steady_clock::now() - start;
  // The thread uses the local flag by reference, so it must be joined before the test returns.
  canceller.join();
  EXPECT_EQ(r.failure, Failure::Cancelled) << r.error;
  EXPECT_LT(took, 5000ms);
}

TEST(HttpClient, ManyThreadsFetchAtOnce) {
  LoopbackHttpServer server;
  // The reply echoes the query, so a mix-up between parallel transfers would show as a wrong
  // number in some slot.
  server.Serve("/n",
               [](const std::string& query) { return LoopbackHttpServer::Reply().Body(query); });
  constexpr int kThreads = 8;
  // Sized up front: each thread writes only its own element and the vector never grows, so no lock
  // is needed.
  std::vector<std::string> bodies(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      bodies[i] = HttpClient::Get({.url = server.Url("/n?" + std::to_string(i))}).body;
    });
  }
  for (auto& t : threads) t.join();
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(bodies[i], std::to_string(i));
  EXPECT_EQ(server.Requests("/n"), kThreads);
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(HttpClient, DownloadsIntoAFileOnlyWhenTheWholeAnswerArrived) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir =
      fs::temp_directory_path() / ("http_client_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path target = dir / "pack.bin";
  const std::string payload(3000, 'p');
  LoopbackHttpServer server;
  server.Serve("/good",
               LoopbackHttpServer::Reply().Body(payload).ContentType("application/octet-stream"));
  server.Serve("/error", LoopbackHttpServer::Reply().Status(500).Body("broken"));
  server.Serve("/big", LoopbackHttpServer::Reply().Body(std::string(5000, 'b')));
  server.Serve("/slow", LoopbackHttpServer::Reply().Body("late").Delay(5000ms));

  struct FileCase {
    const char* name;
    const char* path;
    std::chrono::milliseconds timeout;
    Failure failure;
  };
  // The cap is 4096 bytes for these fetches: the 5000 byte reply is over it, while the 3000 byte
  // payload fetched later fits.
  const std::vector<FileCase> cases = {
      {"server error", "/error", 2000ms, Failure::HttpStatus},
      {"oversized", "/big", 2000ms, Failure::TooLarge},
      {"too slow", "/slow", 300ms, Failure::Timeout},
  };
  { std::ofstream(target, std::ios::binary) << "old"; }
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    HttpResponse r = HttpClient::GetToFile(
        {.url = server.Url(c.path), .maxBytes = 4096, .timeout = c.timeout}, target.string());
    EXPECT_EQ(r.failure, c.failure) << r.error;
    EXPECT_EQ(ReadFile(target), "old");  // the earlier file is kept whole
    // The partial file sits beside the target under this suffix, and a failed download has to
    // remove it.
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
  }

  HttpResponse good =
      HttpClient::GetToFile({.url = server.Url("/good"), .maxBytes = 4096}, target.string());
  EXPECT_TRUE(good.Ok()) << good.error;
  EXPECT_EQ(good.status, 200);
  EXPECT_TRUE(good.body.empty());
  EXPECT_EQ(ReadFile(target), payload);
  EXPECT_FALSE(fs::exists(target.string() + ".part"));

  // The client does not create missing folders, so a good answer with nowhere to go is a Storage
  // failure, not a network one.
  HttpResponse noFolder =
      HttpClient::GetToFile({.url = server.Url("/good")}, (dir / "missing" / "x.bin").string());
  EXPECT_EQ(noFolder.failure, Failure::Storage);
  EXPECT_FALSE(noFolder.error.empty());

  HttpResponse badUrl =
      HttpClient::GetToFile({.url = "file:///etc/passwd"}, (dir / "passwd").string());
  EXPECT_EQ(badUrl.failure, Failure::BadUrl);
  EXPECT_FALSE(fs::exists(dir / "passwd"));
  EXPECT_FALSE(fs::exists(dir / "passwd.part"));
  fs::remove_all(dir);
}

}  // namespace
