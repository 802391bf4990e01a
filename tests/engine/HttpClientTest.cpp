/*
 * Checks the HTTP client against a local test server. Requests run beside the main thread, and
 * their results wait in the runtime's dispatcher until a frame delivers them, so a test has to run
 * frames to see an answer. Failures are expected as a result with error text. Percent encoding is
 * tested on its own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/TestHttpServer.h"

namespace {

class HttpClientTest : public EngineFixture {
protected:
    // Runs frames until the result is delivered. The loop stops after 5000 rounds of at least 1
    // ms, so a lost answer fails the test and yields an empty result instead of hanging it.
    eng::HttpResult Get(const std::string& url, std::vector<std::string> headers = {}) {
        auto pending = eng::HttpClient::Of(*runtime).Get(url, std::move(headers));
        for (int i = 0; i < 5000 && !pending->done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runtime->Frame(0.001);
        }
        EXPECT_TRUE(pending->done());
        return pending->result.value_or(eng::HttpResult{});
    }
    TestHttpServer server;
};

TEST_F(HttpClientTest, ResultArrivesOnTheMainThreadWithTheHeaderSent) {
    server.Route("/doc", {200, "body"});
    auto pending = eng::HttpClient::Of(*runtime).Get(server.Base() + "/doc", {"Content-Type: text/plain"});
    // The answer waits in the dispatcher until a frame hands it over, however long it takes.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // No frame runs in this loop, which is why the answer can be seen waiting while the request is
    // still not done.
    while (runtime->dispatcher().Pending() == 0 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_GT(runtime->dispatcher().Pending(), 0u) << "no answer within 30 s";
    EXPECT_FALSE(pending->done());
    runtime->Frame(0.01);
    ASSERT_TRUE(pending->done());
    EXPECT_TRUE(pending->result->ok);
    EXPECT_EQ(pending->result->body, "body");
    EXPECT_EQ(server.Requests().at(0).contentType, "text/plain");
}

TEST_F(HttpClientTest, FailuresComeBackAsErrorText) {
    // Short limits make the failures quick: 300 ms for the route that hangs, and 10 bytes against
    // a body of 100.
    eng::HttpClient::Of(*runtime).options().totalTimeoutMs = 300;
    eng::HttpClient::Of(*runtime).options().maxBodyBytes = 10;
    server.Route("/err", {503, "down"});
    server.Route("/big", {200, std::string(100, 'x')});
    server.Route("/hang", {200, "", true});
    struct Case {
        std::string url;
        // An error answer from the server keeps its status, 503. The other failures report 0, even
        // the oversized body that was sent with 200.
        long status;
    };
    Case cases[] = {{server.Base() + "/err", 503},
                    {server.Base() + "/big", 0},
                    {server.Base() + "/hang", 0},
                    {TestHttpServer::ClosedBase() + "/x", 0},
                    {"ftp://127.0.0.1/x", 0}};
    for (auto& c : cases) {
        auto result = Get(c.url);
        EXPECT_FALSE(result.ok) << c.url;
        EXPECT_FALSE(result.error.empty()) << c.url;
        EXPECT_EQ(result.status, c.status) << c.url;
    }
}

TEST_F(HttpClientTest, PlaceholderHostsFailOnTheNextFrameWithoutALookup) {
    auto pending = eng::HttpClient::Of(*runtime).Get("https://config.example.invalid/doc.json");
    // A single frame has to be enough, as there is no network wait.
    runtime->Frame(0.01);
    ASSERT_TRUE(pending->done());
    EXPECT_FALSE(pending->result->ok);
    EXPECT_NE(pending->result->error.find("Could not resolve host"), std::string::npos);
}

TEST(PercentEncodeTest, KeepsOnlyUnreservedBytes) {
    EXPECT_EQ(eng::PercentEncode("aZ9-._~"), "aZ9-._~");
    EXPECT_EQ(eng::PercentEncode("a b&c=/"), "a%20b%26c%3D%2F");
    // The character takes three bytes in UTF-8, and each byte is escaped by itself.
    EXPECT_EQ(eng::PercentEncode("蛋"), "%E8%9B%8B");
}

}  // namespace
