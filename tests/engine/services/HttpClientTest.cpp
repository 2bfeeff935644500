/*
 * Sends requests through HttpClient::Get to servers on the loopback interface and checks the
 * response that comes back. The answer is handed over by callback, so the tests run frames with
 * StepUntil until the fixture's reply is filled. Trouble with the connection or the server arrives
 * as a response with Succeeded false, while an unusable address throws from Get itself. Two tests
 * end the runtime with a request still open and check that its callback stays silent.
 */
#include <gtest/gtest.h>

#include <optional>

#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/services/HttpClient.h"

using namespace Engine;
using TestSupport::StepUntil;

namespace {

class HttpClientTest : public TestSupport::RuntimeTest {
protected:
    std::optional<HttpResponse> reply;
    // ASSERT_TRUE returns from the function it stands in and so needs a void one, which is why the
    // response is left in reply instead of being returned.
    void Fetch(const std::string& url, float timeout = 2.f) {
        HttpClient::Get(url, timeout, [this](const HttpResponse& r) { reply = r; });
        ASSERT_TRUE(StepUntil([this] { return reply.has_value(); }));
    }
};

TEST_F(HttpClientTest, TheReplyArrivesOnTheMainThreadInALaterFrame) {
    TestSupport::LoopbackHttpServer server([](const httplib::Request& request, httplib::Response& response) {
        response.set_content("path " + request.path, "text/plain");
    });
    const auto mainThread = std::this_thread::get_id();
    std::thread::id calledOn;
    HttpClient::Get(server.Origin() + "/time.php", 2.f, [&](const HttpResponse& r) {
        calledOn = std::this_thread::get_id();
        reply = r;
    });
    // No frame has run yet, so a callback made inside Get would show here.
    EXPECT_FALSE(reply.has_value());
    ASSERT_TRUE(StepUntil([this] { return reply.has_value(); }));
    EXPECT_EQ(calledOn, mainThread);
    EXPECT_TRUE(reply->Succeeded);
    EXPECT_EQ(reply->StatusCode, 200);
    EXPECT_EQ(reply->Body, "path /time.php");
}

TEST_F(HttpClientTest, AnErrorStatusIsAFailureWithTheStatusInTheError) {
    TestSupport::LoopbackHttpServer server([](const httplib::Request&, httplib::Response& response) {
        response.status = 503;
        response.set_content("busy", "text/plain");
    });
    Fetch(server.Origin() + "/");
    EXPECT_FALSE(reply->Succeeded);
    EXPECT_EQ(reply->StatusCode, 503);
    EXPECT_NE(reply->Error.find("503"), std::string::npos);
}

TEST_F(HttpClientTest, RefusedGarbledAndStalledServersEndInAnError) {
    TestSupport::RawLoopbackServer garbage("\x01\x02 not http at all\r\n\r\n");
    TestSupport::RawLoopbackServer silent("");
    TestSupport::LoopbackHttpServer stalling([](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        response.set_content("late", "text/plain");
    });
    // The limit of 0.3 s runs out well before the stalling handler's sleep of 1.5 s, so the "late"
    // body cannot arrive in time.
    for (const std::string& origin :
         {TestSupport::RawLoopbackServer::RefusingOrigin(), garbage.Origin(), silent.Origin(), stalling.Origin()}) {
        SCOPED_TRACE(origin);
        // An old reply would satisfy StepUntil at once, and the next origin would go unchecked.
        reply.reset();
        Fetch(origin + "/", 0.3f);
        EXPECT_FALSE(reply->Succeeded);
        EXPECT_FALSE(reply->Error.empty());
    }
}

TEST_F(HttpClientTest, HttpsVerifiesThePeerAndRefusesAServerWithoutACertificate) {
    TestSupport::LoopbackHttpServer plain([](const httplib::Request&, httplib::Response& response) {
        response.set_content("unencrypted", "text/plain");
    });
    std::string origin = plain.Origin();
    // Replaces the four letters of http and keeps host and port, so a TLS client meets a server
    // that speaks plain HTTP.
    origin.replace(0, 4, "https");
    Fetch(origin + "/", 1.f);
    EXPECT_FALSE(reply->Succeeded);
    EXPECT_TRUE(reply->Body.empty());
}

TEST_F(HttpClientTest, AnAddressThatCannotBeSentThrowsAtOnce) {
    // The last three lack a scheme, name one that is not HTTP, and lack a host. The exception
    // leaves Get itself, so no frame is run.
    for (const char* url : {"", "time.example/time.php", "ftp://127.0.0.1/x", "http:///path"}) {
        SCOPED_TRACE(url);
        EXPECT_THROW(HttpClient::Get(url, 1.f, {}), HttpInvalidOperation);
    }
}

TEST_F(HttpClientTest, EndingTheRuntimeAbortsAnOpenRequestWithoutCallingBack) {
    TestSupport::LoopbackHttpServer stalling([](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        response.set_content("late", "text/plain");
    });
    bool called = false;
    // The limit of 5 s is far longer than the handler's 0.5 s, so a timeout cannot be what ends
    // this request.
    HttpClient::Get(stalling.Origin() + "/", 5.f, [&](const HttpResponse&) { called = true; });
    runtime.reset();
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ABodyPastTheCapIsCutOffAsAFailureAlsoWhenItNeverEnds) {
    TestSupport::LoopbackHttpServer server([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/long") {
            response.set_content(std::string(64 * 1024, 'x'), "text/plain");
            return;
        }
        // The provider never calls sink.done, so the chunked body has no end; it stops once write
        // reports that the client has gone.
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string chunk(16 * 1024, 'y');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    for (const char* path : {"/long", "/endless"}) {
        SCOPED_TRACE(path);
        reply.reset();
        HttpClient::Get(server.Origin() + path, 2.f, [this](const HttpResponse& r) { reply = r; }, 1000);
        ASSERT_TRUE(StepUntil([this] { return reply.has_value(); }));
        EXPECT_FALSE(reply->Succeeded);
        EXPECT_LE(reply->Body.size(), 1000u);
        EXPECT_NE(reply->Error.find("1000"), std::string::npos) << reply->Error;
    }
    reply.reset();
    // A body of exactly the cap, 65536 bytes, still succeeds: the limit is inclusive.
    HttpClient::Get(server.Origin() + "/long", 2.f, [this](const HttpResponse& r) { reply = r; }, 64 * 1024);
    ASSERT_TRUE(StepUntil([this] { return reply.has_value(); }));
    EXPECT_TRUE(reply->Succeeded);
    EXPECT_EQ(reply->Body.size(), 64u * 1024u);
}

// A listener that never accepts, its one-place queue already taken: the next connect hangs.
class UnansweredListener {
public:
    UnansweredListener() {
        sockaddr_in address{};
        fd = TestSupport::ListenOnLoopback(0, address);
        port = ntohs(address.sin_port);
        for (int& filler : fillers) {
            // Non-blocking sockets let connect return at once; a blocking one could hang here just
            // as the client is meant to.
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            (void)::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~UnansweredListener() {
        for (int filler : fillers) ::close(filler);
        ::close(fd);
    }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    int fd = -1;
    int fillers[2] = {-1, -1};
    int port = 0;
};

TEST_F(HttpClientTest, EndingTheRuntimeDoesNotWaitForARequestStuckConnecting) {
    UnansweredListener listener;
    bool called = false;
    HttpClient::Get(listener.Origin() + "/", 10.f, [&](const HttpResponse&) { called = true; });
    // Lets the request get as far as connecting. The 1 s bound below is far under its 10 s limit,
    // so a shutdown that sat out the timeout would fail the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    runtime.reset();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::seconds(1));
    EXPECT_FALSE(called);
}

} // namespace
