/*
 * Sends requests through the HTTP client to a real server on a loopback port, and through the
 * offline client, and checks what comes back. A request leaves through send, the server's threads
 * record it under a mutex and answer, and the reply reaches the request object when the test
 * thread polls the client. A test therefore has to keep polling, as waitFor does, unless it is
 * checking what happens without a poll. The clock is a ManualClock set to one instant, which fixes
 * the answer of the clock address.
 */
#include "engine/platform/Web.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <thread>

#include "engine/platform/Clock.hpp"
#include "engine/platform/FileSystem.hpp"
#include "support/Eventually.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// Binds the server to a free port of 127.0.0.1 and serves on `thread` until it is stopped.
int serve(httplib::Server& server, std::thread& thread) {
    // The port is chosen here, on the calling thread, so it can be returned without asking the
    // serving thread for it.
    const int port = server.bind_to_any_port("127.0.0.1");
    // The thread holds the server by reference, so the caller must stop the server and join the
    // thread before the server goes out of scope.
    thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop that comes before the server runs is lost, and the join would wait for ever.
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
    return port;
}

/// What the loopback server was sent last.
struct Received {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;
    // A header that was not sent gives "", the same as one sent empty. The lookup ignores case, as
    // httplib compares header names that way.
    std::string header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? "" : found->second;
    }
};

/// A web server on 127.0.0.1 that records what it receives and answers a few fixed routes.
class LoopbackServer {
public:
    LoopbackServer() {
        // Runs on a thread of the server, not of the test, which is why the record goes through
        // remember and its lock.
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            remember(request);
            response.set_content("recorded", "text/plain");
        };
        server_.Get("/record", record);
        server_.Post("/record", record);
        server_.Put("/record", record);
        server_.Delete("/record", record);
        server_.Get("/missing", [](const auto&, auto& response) {
            response.status = 404;
            response.set_content("no such thing", "text/plain");
        });
        // The number is the count of redirects still to come: /hop/3 leads to /hop/2, /hop/1 and
        // /hop/0, so three redirects pass before "arrived". Redirects carry X-Hop and the final
        // reply X-Final, so a test can tell whose headers it got.
        server_.Get("/hop/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
            const int left = std::stoi(request.matches[1]);
            if (left == 0) {
                response.set_header("X-Final", "yes");
                response.set_content("arrived", "text/plain");
            } else {
                response.set_header("X-Hop", std::to_string(left));
                response.set_redirect("/hop/" + std::to_string(left - 1));
            }
        });
        // Points back at itself, so no redirect limit, however high, ever reaches an answer.
        server_.Get("/loop", [](const auto&, auto& response) { response.set_redirect("/loop"); });
        // Answers when the server closes, or after a minute: later than any time-out of a test.
        server_.Get("/slow", [this](const auto&, auto& response) {
            std::unique_lock lock(mutex_);
            // The wait lets go of the mutex, so other requests can still be recorded while this
            // one hangs. The predicate also covers a release that came before the wait began.
            released_.wait_for(lock, 60s, [this] { return release_; });
            response.set_content("late", "text/plain");
        });
        // Comes last, as requests may arrive from here on and the routes must be in place.
        port_ = serve(server_, thread_);
    }

    // The order matters: the serving thread ends only after its handlers have returned, so a /slow
    // handler that was not released first would hold up the join for the rest of its minute.
    ~LoopbackServer() {
        {
            // Set under the lock, or a handler that has just found the flag false could miss the
            // notification and sleep on.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    // The path is appended as it stands, so it must bring its own leading slash.
    std::string url(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}{}", port_, path);
    }

    // Returns a copy made under the lock, since a server thread may replace the record at any
    // moment. It is empty until a request reaches /record; the other routes record nothing.
    std::optional<Received> last() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    void remember(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        received_ = Received{request.method, request.path, request.body, request.headers};
    }

    httplib::Server server_;
    int port_ = 0;
    // Guards received_ and release_. It is mutable so that the const last() can lock it.
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::optional<Received> received_;
    // Must be joined before it is destroyed, or std::thread ends the program.
    std::thread thread_;
};

// Polls as a frame loop would until the request is done.
const WebResult& waitFor(WebClient& client, const std::shared_ptr<WebRequest>& request) {
    // Polling is passed in as the step to run between checks. If patience runs out, the test is
    // marked as failed but goes on to read the result.
    EXPECT_TRUE(testing_support::eventually([&] { return request->isDone(); }, testing_support::patience,
                                            [&] { client.poll(); }, 5ms))
        << "no answer";
    // The reference points into the request, so it is good only while somebody holds the request.
    return request->result();
}

// A port that nothing listens on: bound for a moment, then let go.
int unusedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the system to pick a free one; getsockname then reads back
    // which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    // The socket address keeps the port in network byte order.
    return ntohs(address.sin_port);
}

// expectClockAnswers spells out the same number as text, so the two must change together.
const DateTime now = DateTime::fromUnixSeconds(1'717'405'200);

class HttpClientTest : public ::testing::Test {
protected:
    // Returns a copy, taken before the temporary request that owns the result is released.
    WebResult send(WebRequestSpec spec) { return waitFor(*client, client->send(std::move(spec))); }

    LoopbackServer server;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(now);
    // Declared after the server and so destroyed before it: requests still in flight lose their
    // client while the server is alive.
    std::shared_ptr<WebClient> client = makeHttpClient(clock);
};

TEST_F(HttpClientTest, GetsAReplyWithItsHeadersAndSendsOurs) {
    const auto result =
        send({.url = server.url("/record"), .headers = {{"X-Token", "abc"}, {"Accept", "text/plain"}}});

    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "recorded");
    // These tests look reply headers up by lower-case names, although the server sets names such
    // as X-Final.
    EXPECT_EQ(result.headers.at("content-type"), "text/plain");
    // Has to stop the test here, as the lines below dereference the optional.
    ASSERT_TRUE(server.last());
    EXPECT_EQ(server.last()->method, "GET");
    EXPECT_EQ(server.last()->header("X-Token"), "abc");
}

TEST_F(HttpClientTest, SendsEachMethodWithItsBody) {
    struct Case {
        WebRequestSpec spec;
        std::string method;
        std::string body;
        std::string contentType;
    };
    // The s suffix keeps all 18 bytes. As a plain C string it would end at the nul, after "bytes".
    const std::string binary = "bytes\0\xff with a nul"s;
    // In the form case a space becomes %20 and the characters + / = & inside a value are escaped,
    // so the only bare = and & left are the separators. The fields keep their order. An empty
    // contentType means that the header is not checked.
    const std::vector<Case> cases = {
        {{.method = WebMethod::post,
          .headers = {{"Content-Type", "application/octet-stream"}},
          .body = binary},
         "POST",
         binary,
         "application/octet-stream"},
        {{.method = WebMethod::post, .form = {{"game state", "a+b/c=d&e"}, {"id", "7"}}},
         "POST",
         "game%20state=a%2Bb%2Fc%3Dd%26e&id=7",
         "application/x-www-form-urlencoded"},
        {{.method = WebMethod::put,
          .headers = {{"Content-Type", "application/json"}},
          .body = "{\"coins\":3}"},
         "PUT",
         "{\"coins\":3}",
         "application/json"},
        {{.method = WebMethod::put}, "PUT", "", ""},
        {{.method = WebMethod::del}, "DELETE", "", ""},
    };
    // Taken by value, so that each spec can be given its address here.
    for (auto [spec, method, body, contentType] : cases) {
        SCOPED_TRACE(method + " " + body);
        spec.url = server.url("/record");
        EXPECT_TRUE(send(spec).ok());
        ASSERT_TRUE(server.last());
        EXPECT_EQ(server.last()->method, method);
        EXPECT_EQ(server.last()->body, body);
        if (!contentType.empty()) {
            EXPECT_EQ(server.last()->header("Content-Type"), contentType);
        }
    }
}

TEST_F(HttpClientTest, AnErrorStatusIsAReplyNotAConnectionFailure) {
    // ok() is false both for an error status and for no reply at all; connectionFailed tells the
    // two apart.
    const auto result = send({.url = server.url("/missing")});
    EXPECT_FALSE(result.connectionFailed);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.status, 404);
    EXPECT_EQ(result.body, "no such thing");
}

TEST_F(HttpClientTest, FollowsRedirectsUpToTheLimit) {
    // /hop/3 needs exactly three redirects, so a limit of 3 is just enough.
    const auto followed = send({.url = server.url("/hop/3"), .redirectLimit = 3});
    EXPECT_TRUE(followed.ok());
    EXPECT_EQ(followed.body, "arrived");
    EXPECT_EQ(followed.headers.count("x-hop"), 0u);  // only the last reply's headers
    EXPECT_EQ(followed.headers.at("x-final"), "yes");

    // Two redirects lead to /hop/1, which answers with a third. Going over the limit counts as a
    // failed connection, not as a 302 reply.
    const auto tooMany = send({.url = server.url("/hop/3"), .redirectLimit = 2});
    EXPECT_TRUE(tooMany.connectionFailed);
    EXPECT_TRUE(send({.url = server.url("/loop")}).connectionFailed);

    // A limit of 0 is different: nothing is followed and the redirect itself is the result.
    const auto unfollowed = send({.url = server.url("/hop/1"), .redirectLimit = 0});
    EXPECT_EQ(unfollowed.status, 302);
    EXPECT_EQ(unfollowed.headers.at("location"), "/hop/0");
}

TEST_F(HttpClientTest, GivesUpAtTheTimeOut) {
    const auto started = std::chrono::steady_clock::now();
    const auto result = send({.url = server.url("/slow"), .timeoutSeconds = 0.2});
    EXPECT_TRUE(result.connectionFailed);
    EXPECT_FALSE(result.error.empty());
    // The bound lies far above the 0.2 s time-out, to allow for a slow machine, and below the 60 s
    // after which /slow would answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s) << "it waited for the answer";
}

TEST_F(HttpClientTest, ARefusedConnectionIsAConnectionFailure) {
    const auto result = send({.url = fmt::format("http://127.0.0.1:{}/", unusedPort())});
    EXPECT_TRUE(result.connectionFailed);
    // With no reply there is no status, which shows as 0.
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.error.empty());
}

TEST_F(HttpClientTest, AnswersOnlyInsidePoll) {
    const auto request = client->send({.url = server.url("/record")});
    // Waits without polling until the server has the request, so the check below is about the
    // missing poll and not about a request still on its way.
    ASSERT_TRUE(testing_support::eventually([&] { return server.last().has_value(); }));
    std::this_thread::sleep_for(100ms);  // the reply is back by now, but nobody has polled
    EXPECT_FALSE(request->isDone());
    EXPECT_TRUE(waitFor(*client, request).ok());
}

TEST_F(HttpClientTest, AnAbandonedRequestNeverFinishesAndOthersGoOn) {
    const auto abandoned = client->send({.url = server.url("/slow")});
    abandoned->abandon();
    // The abandoned request is still held by /slow at this point, so the second must not have to
    // queue behind it.
    EXPECT_TRUE(send({.url = server.url("/record")}).ok());
    EXPECT_FALSE(abandoned->isDone());
}

TEST_F(HttpClientTest, ARequestInFlightFailsWhenTheClientCloses) {
    const auto request = client->send({.url = server.url("/slow")});
    // No poll follows: closing the client has to finish the request by itself, so that nobody
    // waits on it for ever.
    client.reset();
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->result().connectionFailed);
}

TEST_F(HttpClientTest, RefusesBadAddressesAndHeadersOnTheNextPollWithoutSendingThem) {
    // The last two use a working address, so only the header can be the reason: a line break in a
    // value would start a second header, and a colon would cut the name short.
    const std::vector<WebRequestSpec> refused = {
        {.url = ""},
        {.url = "ftp://127.0.0.1/file"},
        {.url = "file:///etc/passwd"},
        {.url = "no address at all"},
        {.url = server.url("/record"), .headers = {{"X-Name", "a\r\nX-Injected: 1"}}},
        {.url = server.url("/record"), .headers = {{"X-Bad:Name", "a"}}},
    };
    for (const auto& spec : refused) {
        SCOPED_TRACE(spec.url);
        const auto request = client->send(spec);
        // Even a refusal known at once is held back until the poll, so callers see the same order
        // as with a real reply.
        EXPECT_FALSE(request->isDone());
        client->poll();
        ASSERT_TRUE(request->isDone());
        EXPECT_TRUE(request->result().connectionFailed);
    }
    // Had either of the /record requests gone out, the server would have recorded it.
    EXPECT_FALSE(server.last());
}

// Writes a key and a certificate for 127.0.0.1 signed by nobody but itself, as PEM files.
void writeSelfSignedCertificate(const std::string& certificatePath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from now for 3600 seconds.
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    // Points into the certificate, so entries are added in place and the name is not freed
    // separately.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer equal to subject is what makes it self-issued. The name is copied, so its entry must
    // be added before this.
    X509_set_issuer_name(certificate, name);
    // The signature covers the fields set above, so signing comes after them all.
    X509_sign(certificate, key, EVP_sha256());
    FILE* file = std::fopen(certificatePath.c_str(), "w");
    PEM_write_X509(file, certificate);
    std::fclose(file);
    file = std::fopen(keyPath.c_str(), "w");
    // No cipher is given, so the key is written unencrypted and the server can load it without a
    // password.
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

TEST_F(HttpClientTest, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    TemporaryFolder folder;
    writeSelfSignedCertificate(folder / "certificate.pem", folder / "key.pem");
    httplib::SSLServer secure((folder / "certificate.pem").c_str(), (folder / "key.pem").c_str());
    // Without this, a server that failed to load its files would also make the connection fail,
    // and the test would pass for the wrong reason.
    ASSERT_TRUE(secure.is_valid());
    bool answered = false;
    secure.Get("/", [&](const auto&, auto& response) {
        answered = true;
        response.set_content("secret", "text/plain");
    });
    std::thread serving;
    const int port = serve(secure, serving);

    const auto result = send({.url = fmt::format("https://127.0.0.1:{}/", port)});
    // Joining before the checks lets answered be read without a lock, as its only writer runs on
    // the server's side.
    secure.stop();
    serving.join();

    EXPECT_TRUE(result.connectionFailed);
    EXPECT_THAT(result.error, ::testing::HasSubstr("certificate"));
    // The refusal must come during the handshake, before the request is sent.
    EXPECT_FALSE(answered);
}

// Daily timers need the time with no server at all.
void expectClockAnswers(WebClient& client) {
    // The answer is made locally, yet it arrives in a poll like any other.
    const auto request = client.send({.url = "clock:"});
    EXPECT_FALSE(request->isDone());
    client.poll();
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->result().ok());
    EXPECT_EQ(request->result().body, "1717405200");
}

TEST_F(HttpClientTest, TheClockAddressAnswersTheDevicesUnixSeconds) { expectClockAnswers(*client); }

TEST(OfflineWebClient, FailsEverythingButTheClock) {
    const auto client = makeOfflineWebClient(std::make_shared<ManualClock>(now));
    // The address is well formed, so it can fail only for want of a network.
    const auto request = client->send({.url = "https://example.test/"});
    EXPECT_FALSE(request->isDone());
    client->poll();
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->result().connectionFailed);
    expectClockAnswers(*client);
}

}  // namespace
}  // namespace engine
