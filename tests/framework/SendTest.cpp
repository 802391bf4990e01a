/*
 * Checks the message bus and the typed reading of the payloads it carries. Handlers subscribe to a
 * SendType, and a send calls them one after another before it returns, walking the list as it
 * stood when the send began. The bus tests mostly let handlers write names into one shared vector
 * and compare the whole sequence, so a missing, extra or misplaced call shows up. The payload
 * tests need no bus: they read values by position and check the result, the untouched output on
 * failure and the logged errors. The last test pins the numbers of some message types.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bus/Send.h"
#include "support/EngineFixture.h"
#include "framework/bus/PayloadRead.h"

namespace {

// Writes its name to a vector it does not own. The bus gets a pointer to the recorder, so the
// recorder must outlive the sends that can reach it.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void OnMsg(const Payload&) { log->push_back(name); }
    void OnOther(const Payload&) { log->push_back(name + ".other"); }
};

class SendTest : public EngineFixture {
protected:
    std::vector<std::string> calls;
    // Builds a new callback on each call. Unregistering with H(r) still works because callbacks
    // are matched by object and method, not by instance.
    BroadcastCallBack H(Recorder& r) { return BroadcastCallBack::Of<&Recorder::OnMsg>(&r); }
};

TEST_F(SendTest, HandlersRunInFirstSubscriptionOrderAndDuplicatesCollapse) {
    Recorder a{&calls, "a"}, b{&calls, "b"};
    Send::RegisterMsg(SendType::GoldChange, H(b));
    Send::RegisterMsg(SendType::GoldChange, H(a));
    // The repeat neither adds a second call nor moves b, which keeps the place of its first
    // registration.
    Send::RegisterMsg(SendType::GoldChange, H(b));
    Send::SendMsg(SendType::GoldChange, {1.0, 2.0});
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));

    // Registered twice, unregistered once: gone.
    Send::UnregisterMsg(SendType::GoldChange, H(b));
    calls.clear();
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(SendTest, SameMethodOnTwoObjectsAndTwoMethodsOnOneObjectAreDistinct) {
    Recorder a{&calls, "a"}, b{&calls, "b"};
    Send::RegisterMsg(SendType::FloorUpgrade, H(a));
    Send::RegisterMsg(SendType::FloorUpgrade, H(b));
    // The same object as the first subscription but another method, so it counts as a third
    // handler and runs last.
    Send::RegisterMsg(SendType::FloorUpgrade, BroadcastCallBack::Of<&Recorder::OnOther>(&a));
    Send::SendMsg(SendType::FloorUpgrade);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a.other"}));
}

TEST_F(SendTest, ChangesDuringASendTakeEffectFromTheNextSend) {
    Recorder late{&calls, "late"}, victim{&calls, "victim"};
    std::vector<std::string>* log = &calls;
    // Changes the list from inside a running handler: it adds one handler, removes one whose turn
    // is still to come and removes itself.
    struct Mutator {
        std::vector<std::string>* log;
        Recorder* late;
        Recorder* victim;
        bool selfRemoved = false;
        void OnMsg(const Payload&) {
            log->push_back("mutator");
            Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&Recorder::OnMsg>(late));
            Send::UnregisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&Recorder::OnMsg>(victim));
            Send::UnregisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&Mutator::OnMsg>(this));
        }
    } mutator{log, &late, &victim};
    Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&Mutator::OnMsg>(&mutator));
    Send::RegisterMsg(SendType::WorldChange, H(victim));

    Send::SendMsg(SendType::WorldChange, {100});
    // The removed handler still runs (later in the copy); the added one does not.
    EXPECT_EQ(calls, (std::vector<std::string>{"mutator", "victim"}));

    calls.clear();
    // The mutator took itself out during the first send, so nothing changes the list this time and
    // late is the only handler left.
    Send::SendMsg(SendType::WorldChange, {100});
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

// The list a send walks outlives its replacement: it goes once the outermost send is over.
TEST_F(SendTest, AListReplacedDuringASendLivesUntilTheOutermostSendEnds) {
    // These handlers are lambdas with no object and method to be matched by, so the addresses of
    // three separate variables serve as their identities.
    static const char keeperKey = 0, leaverKey = 0, innerKey = 0;
    auto token = std::make_shared<int>(0);
    // The lambda holds its own copy of the token, so each further copy of this callback raises the
    // use count by one. That makes the count a measure of the lists still holding keeper.
    const BroadcastCallBack keeper(&keeperKey, &keeperKey, [token](const Payload&) {});
    const long idle = token.use_count();  // token and keeper
    std::vector<long> seen;
    const BroadcastCallBack inner(&innerKey, &innerKey, [&](const Payload&) { seen.push_back(token.use_count()); });
    // Declared empty and filled in below, because its body needs leaver and leaver has to call it.
    // Leaver captures it by reference and so sees the later assignment.
    std::function<void()> leave;
    const BroadcastCallBack leaver(&leaverKey, &leaverKey, [&](const Payload&) { leave(); });
    leave = [&] {
        Send::UnregisterMsg(SendType::GoldChange, keeper);
        Send::UnregisterMsg(SendType::GoldChange, leaver);
        // First of three readings, taken right after both handlers were removed. The second comes
        // from inner during the nested send, the third once that send has returned.
        seen.push_back(token.use_count());
        Send::SendMsg(SendType::FloorEarn);  // a nested send ends; the outer one goes on
        seen.push_back(token.use_count());
    };
    // Leaver goes first, so keeper is still ahead in the walk when it is removed.
    Send::RegisterMsg(SendType::GoldChange, leaver);
    Send::RegisterMsg(SendType::GoldChange, keeper);
    Send::RegisterMsg(SendType::FloorEarn, inner);
    // The one extra use is the copy in the subscription list.
    EXPECT_EQ(token.use_count(), idle + 1);

    Send::SendMsg(SendType::GoldChange);
    // All three readings still include the list's copy: neither the removal nor the end of the
    // nested send may free a list that the outer send is walking.
    EXPECT_EQ(seen, (std::vector<long>{idle + 1, idle + 1, idle + 1}));
    // With the outer send over, the old list is gone and only token and keeper hold the value.
    EXPECT_EQ(token.use_count(), idle);
    EXPECT_EQ(Send::Instance().HandlerCount(SendType::GoldChange), 0u);
}

TEST_F(SendTest, NestedSendsAreDeliveredDepthFirst) {
    Recorder inner{&calls, "inner"}, after{&calls, "after"};
    struct Poster {
        std::vector<std::string>* log;
        void OnMsg(const Payload&) {
            log->push_back("poster");
            // Runs inner before it returns, so "inner" lands between "poster" and "after". A queue
            // would have put it last.
            Send::SendMsg(SendType::FactoryCoinChange, {3});
        }
    } poster{&calls};
    Send::RegisterMsg(SendType::FactoryCoinCollect, BroadcastCallBack::Of<&Poster::OnMsg>(&poster));
    Send::RegisterMsg(SendType::FactoryCoinCollect, H(after));
    Send::RegisterMsg(SendType::FactoryCoinChange, H(inner));
    Send::SendMsg(SendType::FactoryCoinCollect);
    EXPECT_EQ(calls, (std::vector<std::string>{"poster", "inner", "after"}));
}

TEST_F(SendTest, AThrowingHandlerEndsTheSendAndUnknownTypesAreIgnored) {
    Recorder after{&calls, "after"};
    struct Thrower {
        void OnMsg(const Payload&) { throw std::out_of_range("handler failed"); }
    } thrower;
    Send::RegisterMsg(SendType::FloorEarn, BroadcastCallBack::Of<&Thrower::OnMsg>(&thrower));
    Send::RegisterMsg(SendType::FloorEarn, H(after));
    // The exception passes through SendMsg to the sender, and the handlers behind the thrower are
    // not called.
    EXPECT_THROW(Send::SendMsg(SendType::FloorEarn, {1}), std::out_of_range);
    EXPECT_TRUE(calls.empty());
    EXPECT_NO_THROW(Send::SendMsg(SendType::TimeUpdate));
    // Removing a handler that was never registered for this type does nothing.
    EXPECT_NO_THROW(Send::UnregisterMsg(SendType::TimeUpdate, H(after)));
}

// Some is 2 and not 1, so a value read from an int has to be the member's number and not just its
// place in the list.
enum class Kind { None = 0, Some = 2 };

// The exact type, every widening, the enum from its int, and the failures: each failure logs
// one line naming the message and the position, and leaves the value as it was.
TEST(PayloadReadTest, ReadsExactTypesWidensNumbersAndNamesTheMessageOnFailure) {
    // Positions 0 to 6 hold int, int64_t, float, double, bool, string and enum. 1 << 40 does not
    // fit in 32 bits, so a read that passed through int would show.
    const Payload payload{7, int64_t{1} << 40, 2.5f, 0.125, true, std::string("text"), Kind::Some};
    eng::LogCapture log;
    EXPECT_EQ(PayloadValue<int>(payload, 0, "m"), 7);
    EXPECT_EQ(PayloadValue<int64_t>(payload, 1, "m"), int64_t{1} << 40);
    EXPECT_EQ(PayloadValue<float>(payload, 2, "m"), 2.5f);
    EXPECT_EQ(PayloadValue<double>(payload, 3, "m"), 0.125);
    EXPECT_TRUE(PayloadValue<bool>(payload, 4, "m"));
    EXPECT_EQ(PayloadValue<std::string>(payload, 5, "m"), "text");
    EXPECT_EQ(PayloadValue<Kind>(payload, 6, "m"), Kind::Some);
    EXPECT_EQ(PayloadValue<double>(payload, 0, "m"), 7.0);
    // A power of two is exact in a float, so this comparison needs no tolerance.
    EXPECT_EQ(PayloadValue<float>(payload, 1, "m"), static_cast<float>(int64_t{1} << 40));
    // Numbers also convert to narrower types, losing the fraction: 2.5 reads as 2, and 0.125 below
    // as 0.
    EXPECT_EQ(PayloadValue<int>(payload, 2, "m"), 2);
    EXPECT_EQ(PayloadValue<int64_t>(payload, 3, "m"), 0);
    EXPECT_EQ(PayloadValue<Kind>(Payload{2}, 0, "m"), Kind::Some);
    EXPECT_EQ(log.ErrorCount(), 0);

    struct Failure {
        size_t index;
        const char* line;
    };
    // Asked for as int: position 4 holds a bool, 5 a string, and 9 lies past the seven values. All
    // three fail in the same way.
    for (Failure f : {Failure{4, "Probe: payload value 4 missing or of the wrong type"},
                      Failure{5, "Probe: payload value 5 missing or of the wrong type"},
                      Failure{9, "Probe: payload value 9 missing or of the wrong type"}}) {
        log.Clear();
        // No value in the payload is -3, so finding it afterwards proves that the failed read
        // wrote nothing.
        int out = -3;
        EXPECT_FALSE(ReadPayload(payload, f.index, out, "Probe")) << f.index;
        EXPECT_EQ(out, -3) << f.index;
        EXPECT_EQ(log.ErrorCount(), 1) << f.index;
        EXPECT_TRUE(log.Contains(f.line)) << f.index;
    }
    log.Clear();
    bool flag = true;
    EXPECT_FALSE(ReadPayload(payload, 0, flag, "Probe"));  // a number is no bool
    EXPECT_TRUE(flag);
    Kind kind = Kind::None;
    EXPECT_FALSE(ReadPayload(payload, 3, kind, "Probe"));  // an enum reads from int only
    EXPECT_EQ(kind, Kind::None);
    EXPECT_EQ(log.ErrorCount(), 2);
}

// Several values at once read as one by one: exact, widened or mistyped, in position order.
TEST(PayloadReadTest, SeveralValuesReadAsEachOnItsOwn) {
    // One payload with the expected return value, the three outputs and the number of errors. The
    // return value is true only when all three reads succeed.
    struct Case {
        const char* what;
        Payload payload;
        bool all;
        int first;
        double second;
        bool third;
        int errors;
    };
    // Outputs start at -1, -1 and false, so those values mark a read that failed. In the third
    // case the middle value fails and the last is still read: a failure does not stop the rest,
    // and each one logs its own error.
    const Case cases[] = {
        {"exact types", {4, 0.5, true}, true, 4, 0.5, true, 0},
        {"widened numbers", {int64_t{5}, 2.5f, false}, true, 5, 2.5, false, 0},
        {"a mistyped middle value", {6, std::string("x"), true}, false, 6, -1.0, true, 1},
        {"values missing at the end", {7}, false, 7, -1.0, false, 2},
        {"an empty message", {}, false, -1, -1.0, false, 3},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so errors of one do not count towards the next.
        eng::LogCapture log;
        int first = -1;
        double second = -1;
        bool third = false;
        EXPECT_EQ(ReadPayloads(c.payload, "Probe", first, second, third), c.all) << c.what;
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(second, c.second) << c.what;
        EXPECT_EQ(third, c.third) << c.what;
        EXPECT_EQ(log.ErrorCount(), c.errors) << c.what;
    }
    eng::LogCapture log;
    int a = 0, b = 0;
    // Position 0 holds text and fails, yet b still gets 3 from position 1: a failed read does not
    // shift the ones after it.
    ReadPayloads(Payload{std::string("x"), 3}, "Probe", a, b);
    EXPECT_TRUE(log.Contains("Probe: payload value 0 missing or of the wrong type"));
    EXPECT_EQ(b, 3);
}

// Pins members spread over the enumeration. One added or removed without an explicit number would
// shift those behind it and fail here.
TEST(SendTypeTest, MembersKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(SendType::TimeUpdate), 1);
    EXPECT_EQ(static_cast<int>(SendType::GoldChange), 6);
    EXPECT_EQ(static_cast<int>(SendType::LangChange), 64);
    EXPECT_EQ(static_cast<int>(SendType::ShowEggMatchInterCD), 136);
    // The text form follows the member's own spelling, so renaming the member changes it too.
    EXPECT_EQ(ToString(SendType::RewadPlusCountChange), "RewadPlusCountChange");
}

}  // namespace
