/*
 * Checks how JsonMgr fills its typed flags from three sources: built-in defaults, texts kept in
 * the preference store under "DefaultValues.<name>_CurKey", and a JSON document. Init has to run
 * first, as it reads the stored texts and writes the defaults. Later input changes a flag and its
 * stored text only when the name is known and the value is acceptable.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/Runtime.h"
#include "framework/flags/JsonMgr.h"
#include "support/EngineFixture.h"

namespace {

class JsonMgrTest : public EngineFixture {
protected:
    eng::PrefStore& store() { return runtime->store(); }
    JsonMgr& mgr() { return JsonMgr::Instance(); }
    eng::LogCapture log;
};

TEST_F(JsonMgrTest, FreshStartWritesEveryDefault) {
    mgr().Init(nullptr);
    EXPECT_EQ(store().GetString("DefaultValues.check_internet_CurKey"), "false");
    EXPECT_EQ(store().GetString("DefaultValues.AB_test_users_CurKey"), "100");
    EXPECT_EQ(store().GetString("DefaultValues.ad_reward_mul_CurKey"), "0.666");
    EXPECT_EQ(store().GetString("DefaultValues.farm_book_enable_CurKey"), "true");
    EXPECT_EQ(mgr().GetValue("DefaultValues.floor_unlock_cost_mul"), "1");
    EXPECT_FLOAT_EQ(mgr().jsonInfo.ad_reward_mul, 0.666f);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(JsonMgrTest, StoredTextsAndParseRules) {
    // A text that does not parse keeps the default in force and stays in the store.
    struct Case {
        const char* name;
        const char* stored;
        std::function<bool(const JsonInfo&)> holds;
    };
    const Case cases[] = {
        {"check_internet", "TRUE", [](const JsonInfo& j) { return j.check_internet; }},
        {"tip_enable", "False", [](const JsonInfo& j) { return !j.tip_enable; }},
        {"new_balance", "yes", [](const JsonInfo& j) { return j.new_balance; }},
        {"ad_reward_mul", "0,5", [](const JsonInfo& j) { return j.ad_reward_mul == 0.666f; }},
        {"ad_reward_mul", "2", [](const JsonInfo& j) { return j.ad_reward_mul == 2.0f; }},
        {"floor_unlock_cost_mul", "abc", [](const JsonInfo& j) { return j.floor_unlock_cost_mul == 1.0f; }},
    };
    for (const auto& c : cases) {
        // A fresh JsonMgr is needed for each case, so that Init starts from the defaults and not
        // from flags an earlier case set. The stored text has to be in place before Init reads it.
        SingletonRegistry::ResetAll();
        std::string key = std::string("DefaultValues.") + c.name + "_CurKey";
        store().SetString(key, c.stored);
        mgr().Init(nullptr);
        EXPECT_TRUE(c.holds(mgr().jsonInfo)) << c.name << " " << c.stored;
        EXPECT_EQ(store().GetString(key), c.stored) << c.name;
        // Removes the text so that it cannot reach the Init of the next case.
        store().DeleteKey(key);
    }
}

TEST_F(JsonMgrTest, CoverDataUnknownAndIgnoredNames) {
    mgr().Init(nullptr);
    mgr().CoverData("DefaultValues.no_such_flag", "1");
    mgr().CoverData("DefaultValues.panel_size", "1");
    EXPECT_TRUE(log.Contains("Can't find key: no_such_flag"));
    // One error for two calls: the unknown name is reported, while panel_size is passed over
    // silently.
    EXPECT_EQ(log.Count("Can't find key:"), 1);
    EXPECT_FALSE(store().HasKey("DefaultValues.no_such_flag_CurKey"));
}

TEST_F(JsonMgrTest, DocumentReaderStoresOnlyValidatedValues) {
    mgr().Init(nullptr);
    int called = 0;
    mgr().callback = [&] { ++called; };
    // Only check_internet is taken over. A negative multiplier is refused, and 1e39 is beyond the
    // largest float, about 3.4e38, so both keep their defaults. A flag from the document is stored
    // as "True", whereas the defaults are written in lower case.
    mgr().ReadyJson(R"({"DefaultValues": {"check_internet": true, "ad_reward_mul": -1,
                        "floor_unlock_cost_mul": 1e39, "AB_test_users": 0}})");
    EXPECT_TRUE(mgr().jsonInfo.check_internet);
    EXPECT_EQ(store().GetString("DefaultValues.check_internet_CurKey"), "True");
    EXPECT_FLOAT_EQ(mgr().jsonInfo.ad_reward_mul, 0.666f);
    EXPECT_EQ(store().GetString("DefaultValues.ad_reward_mul_CurKey"), "0.666");
    EXPECT_FLOAT_EQ(mgr().jsonInfo.floor_unlock_cost_mul, 1.0f);
    // With no one taking part in A/B tests the group is "Null" and no callback runs.
    EXPECT_EQ(mgr().JoinABTName(), "Null");
    EXPECT_EQ(store().GetString("JoinABTName"), "Null");
    EXPECT_EQ(called, 0);

    // Text that is not JSON leaves the flags of the previous document in force.
    mgr().ReadyJson("not json");
    EXPECT_TRUE(mgr().jsonInfo.check_internet);
}

}  // namespace
