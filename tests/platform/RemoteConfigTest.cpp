/*
 * Runs the remote strategy and the attribution calls against a local HTTP server whose answers a
 * test sets per path. Fetch routes a document, runs the request routine to its end and hands back
 * the mode that was chosen, while the server's list of requests shows what was really sent. Mode
 * choice, version comparison and value conversion are also tested directly, with no request at
 * all.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonText.h"
#include "platform/adapter/AdapterBase.h"
#include "support/PlatformFixture.h"
#include "support/TestHttpServer.h"

namespace {

const char* kDocPath = "/cfg/蛋厂/com.test.egg.json";

class RemoteConfigTest : public PlatformFixture {
protected:
    // The addresses can be filled in once the server exists, since its base is known only then.
    void SetUp() override {
        PlatformFixture::SetUp();
        server = std::make_unique<TestHttpServer>();
        auto& remote = RemoteConfig::Instance();
        remote.ConfigUrl = server->Base() + "/cfg/";
        remote.PublisherUrl = server->Base();
        remote.AttributionUrl = server->Base();
    }
    void TearDown() override {
        server.reset();
        PlatformFixture::TearDown();
    }
    // Fetches the strategy with the given answer; returns the chosen mode.
    nlohmann::json Fetch(TestHttpServer::Answer answer) {
        // The route is set before the routine starts, so the answer is ready when the request
        // arrives.
        server->Route(kDocPath, std::move(answer));
        EXPECT_TRUE(RunToEnd(RemoteConfig::Instance().requestADConfig(adapter)));
        return RemoteConfig::Instance().adConf;
    }

    std::unique_ptr<TestHttpServer> server;
    AdapterBase adapter;
    eng::LogCapture log;
};

const char* kValid = R"({"ADMode":"ADMode_Live","ADMode_Live":{"home":"rewardedAd","OpenBanner":true}})";

TEST_F(RemoteConfigTest, FetchedDocumentReplacesTemplateAndSendsPlainTextHeader) {
    auto mode = Fetch({200, kValid});
    EXPECT_EQ(mode.value("home", ""), "rewardedAd");
    EXPECT_TRUE(RemoteConfig::Instance().getAdConfig<bool>("OpenBanner", false));
    auto seen = server->Requests();
    ASSERT_EQ(seen.size(), 1u);
    // Content type and target are read from what the server received, not from what the client
    // meant to send.
    EXPECT_EQ(seen[0].contentType, "text/plain");
    // The non-ASCII folder name travels percent-encoded.
    EXPECT_EQ(seen[0].target, "/cfg/%E8%9B%8B%E5%8E%82/com.test.egg.json");
}

TEST_F(RemoteConfigTest, HashCommentsAreStrippedLineByLine) {
    // Each "#" cuts its own line up to the line break and leaves the next line whole. The single
    // quotes are accepted as well, so what remains parses as JSON.
    auto mode = Fetch({200, "# strategy of the week\n{'ADMode':'M', # the mode\n'M':{'home':'customAd'}}\n"});
    EXPECT_EQ(mode.value("home", ""), "customAd");
}

// Documents the game cannot use: the built-in template (its demo mode) stays.
TEST_F(RemoteConfigTest, UnusableDocumentKeepsTemplate) {
    const char* cases[] = {
        "{'ADMode':'ADMode_X','ADMode_X':{'home':'a#b'}}",  // "#" inside a value cuts it
        "{not json",
        "[1,2,3]",
    };
    for (const char* body : cases) {
        SCOPED_TRACE(body);
        // Puts the template back for every case, so a document accepted by mistake cannot affect
        // the next one.
        RemoteConfig::Instance().config = nlohmann::json::parse(eng::SingleQuotesToDouble(RemoteConfig::Template()));
        log.Clear();
        auto mode = Fetch({200, body});
        EXPECT_EQ(mode.value("home", ""), "customAd,rewardedAd,启动进入游戏广告");
        EXPECT_TRUE(log.Contains("conf Error:"));
        EXPECT_TRUE(log.Contains("; using the built-in strategy"));
    }
}

// No answer: the empty normal mode, and start-up is never held up.
TEST_F(RemoteConfigTest, NoAnswerUsesNormalMode) {
    struct Case {
        const char* name;
        TestHttpServer::Answer answer;
        bool closedPort;
    };
    Case cases[] = {
        {"404", {404, "missing"}, false},
        {"500", {500, "oops"}, false},
        {"closed port", {200, kValid}, true},
        {"never answers", {200, "", true}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.closedPort) RemoteConfig::Instance().ConfigUrl = TestHttpServer::ClosedBase() + "/cfg/";
        log.Clear();
        auto mode = Fetch(c.answer);
        EXPECT_TRUE(mode.is_object());
        // The mode is an empty object and not null, so lookups in it simply give their defaults,
        // as the interval of 1 shows.
        EXPECT_TRUE(mode.empty());
        EXPECT_TRUE(log.Contains("conf Error:"));
        EXPECT_TRUE(log.Contains("; using the strategy ADMode_Normal"));
        EXPECT_EQ(RemoteConfig::Instance().getAdConfig<int>("CustomAdInterval", 1), 1);
    }
}

TEST_F(RemoteConfigTest, ModeChoiceByVersionAndLaunchQuery) {
    struct Case {
        const char* check;
        const char* test;
        const char* launch;
        const char* mode;
    };
    // The rows show the precedence. The game's version is 1.0.1, and when it matches both the
    // check and the test version, check wins; then come the test version, the paid launch query
    // and last the normal mode.
    Case cases[] = {
        {"1.0.1", "1.0.1", "{}", "check"},
        {"1.0.1.7", "", "{}", "check"},  // parts after the third are ignored
        {"", "1.0.1", "{}", "test"},
        {"2.0", "1.0", "{}", "normal"},
        {"", "", "{'query':{'mailiang':1}}", "paid"},
        {"", "", "{'query':'mailiang'}", "normal"},  // a query that is not an object counts as none
        {"abc", "", "not json", "normal"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.check) + "|" + c.test + "|" + c.launch);
        auto& remote = RemoteConfig::Instance();
        // Clears the query so that the "mailiang" of an earlier row cannot carry over when the
        // launch text of a later one is unreadable.
        remote.query = nlohmann::json::object();
        remote.ReadLaunchOptions(c.launch);
        remote.config = {{"Check_version", c.check}, {"Test_version", c.test},       {"ADMode", "N"},
                         {"ADModeMaiLiang", "P"},   {"ADMode_Check", {{"m", "check"}}}, {"ADMode_Test", {{"m", "test"}}},
                         {"N", {{"m", "normal"}}},  {"P", {{"m", "paid"}}}};
        remote.ChooseMode();
        EXPECT_EQ(remote.adConf.value("m", ""), c.mode);
    }
    // A version "1.0" matches "1.0.0"; a mode name that names nothing gives an empty mode.
    PlatformConfig::Instance().VersionName = "1.0.0";
    auto& remote = RemoteConfig::Instance();
    remote.config = {{"Check_version", "1.0"}, {"ADMode_Check", {{"m", "check"}}}};
    remote.ChooseMode();
    EXPECT_EQ(remote.adConf.value("m", ""), "check");
    remote.config = {{"ADMode", "Missing"}};
    remote.ChooseMode();
    EXPECT_TRUE(remote.adConf.empty());
}

TEST_F(RemoteConfigTest, CompareVersion) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    // Parts compare as numbers, so 1.10 is above 1.9, and a missing part counts as 0. Text that is
    // not a version gives -1 even against itself, so -1 does not always mean "older" and 0 needs
    // two readable versions.
    Case cases[] = {{"1.0", "1.0.0", 0},   {"1.2.3", "1.2.3", 0}, {"1.10", "1.9", 1}, {"1.0.1", "1.0.2", -1},
                    {"", "", -1},          {"x.1", "1.1", -1},   {"2", "1.9.9", 1}, {"1.a", "1.0", -1}};
    for (auto& c : cases) EXPECT_EQ(RemoteConfig::CompareVersion(c.a, c.b), c.result) << c.a << " vs " << c.b;
}

TEST_F(RemoteConfigTest, ValuesThatDoNotConvertGiveTheDefault) {
    auto& remote = RemoteConfig::Instance();
    // Text that spells a number or a truth value converts: "3" gives 3 and "true" gives true.
    // "three", a list and a missing key give the caller's default.
    remote.adConf = {{"n", "3"}, {"bad", "three"}, {"flag", "true"}, {"list", {1, 2}}};
    EXPECT_EQ(remote.getAdConfig<int>("n", 0), 3);
    EXPECT_EQ(remote.getAdConfig<int>("bad", 7), 7);
    EXPECT_TRUE(remote.getAdConfig<bool>("flag", false));
    EXPECT_EQ(remote.getAdConfig<int>("list", 5), 5);
    EXPECT_EQ(remote.getAdConfig<std::string>("absent", "d"), "d");
}

class AttributionTest : public RemoteConfigTest {
protected:
    // Runs one attribution event with the server reporting the given count against a step of 4: 8
    // is a multiple and leads to the callback, 9 is not. The times taken before and after the run
    // enclose the timestamp the callback must carry.
    void Track(int count) {
        auto& remote = RemoteConfig::Instance();
        // The id contains a space, "&", "=" and a non-ASCII letter, each of which would damage the
        // query string if sent as it is.
        remote.ReadLaunchOptions(R"({"query":{"uctrackid":"id 1&x=é"}})");
        remote.adConf = {{"TrackPlayerCount", 4}};
        server->Route("/api/launchEventUctrackCount", {200, "{\"uctrack_count\": " + std::to_string(count) + "}"});
        server->Route("/callback/appapi", {200, "ok"});
        before = runtime->wallClock().NowUnixMilliseconds();
        EXPECT_TRUE(RunToEnd(remote.trackUCEvent(67)));
        after = runtime->wallClock().NowUnixMilliseconds();
    }
    std::vector<TestHttpServer::Seen> Callbacks() {
        std::vector<TestHttpServer::Seen> out;
        for (auto& seen : server->Requests())
            if (seen.path == "/callback/appapi") out.push_back(seen);
        return out;
    }
    int64_t before = 0, after = 0;
};

TEST_F(AttributionTest, CountThatIsAMultipleMakesTheCallback) {
    Track(8);
    auto calls = Callbacks();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].query["type"], "67");
    EXPECT_EQ(calls[0].query["uctrackid"], "id 1&x=é");
    // The server's decoded query would hide a wrong encoding, so the raw target is checked too: a
    // space is %20, "&" is %26, "=" is %3D and the accented letter is two UTF-8 bytes.
    EXPECT_NE(calls[0].target.find("uctrackid=id%201%26x%3D%C3%A9&"), std::string::npos) << calls[0].target;
    int64_t stamp = std::stoll(calls[0].query["event_time"]);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(server->Requests()[0].contentType, "");  // the counter sends no header
}

TEST_F(AttributionTest, CountThatIsNotAMultipleEndsQuietly) {
    Track(9);
    EXPECT_TRUE(Callbacks().empty());
}

TEST_F(AttributionTest, NoAttributionIdMakesNoRequest) {
    // The plain adapter's launch options carry no attribution id, so the routine ends before it
    // reaches the server.
    RemoteConfig::Instance().ReadLaunchOptions(AdapterBase().getLaunchOptions());
    EXPECT_TRUE(RunToEnd(RemoteConfig::Instance().trackUCEvent(67)));
    EXPECT_TRUE(log.Contains("当前用户来源不是UC"));
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(AttributionTest, CounterFailureEndsWithAnErrorLine) {
    RemoteConfig::Instance().ReadLaunchOptions(R"({"query":{"uctrackid":"7"}})");
    server->Route("/api/launchEventUctrackCount", {500, "down"});
    // The routine must still run to its end when the counter fails; without a count there is
    // nothing to test for a multiple, and no callback follows.
    EXPECT_TRUE(RunToEnd(RemoteConfig::Instance().trackUCEvent(67)));
    EXPECT_TRUE(log.Contains("请求失败："));
    EXPECT_TRUE(Callbacks().empty());
}

}  // namespace
