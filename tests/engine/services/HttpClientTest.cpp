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
    for (const std::string& origin :
         {TestSupport::RawLoopbackServer::RefusingOrigin(), garbage.Origin(), silent.Origin(), stalling.Origin()}) {
        SCOPED_TRACE(origin);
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
    origin.replace(0, 4, "https");
    Fetch(origin + "/", 1.f);
    EXPECT_FALSE(reply->Succeeded);
    EXPECT_TRUE(reply->Body.empty());
}

TEST_F(HttpClientTest, AnAddressThatCannotBeSentThrowsAtOnce) {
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
    HttpClient::Get(stalling.Origin() + "/", 5.f, [&](const HttpResponse&) { called = true; });
    runtime.reset();
    EXPECT_FALSE(called);
}

} // namespace
