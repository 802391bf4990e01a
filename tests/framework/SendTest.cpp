#include <stdexcept>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bus/Send.h"
#include "support/EngineFixture.h"
#include "framework/bus/PayloadRead.h"

namespace {

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void OnMsg(const Payload&) { log->push_back(name); }
    void OnOther(const Payload&) { log->push_back(name + ".other"); }
};

class SendTest : public EngineFixture {
protected:
    std::vector<std::string> calls;
    BroadcastCallBack H(Recorder& r) { return BroadcastCallBack::Of<&Recorder::OnMsg>(&r); }
};

TEST_F(SendTest, HandlersRunInFirstSubscriptionOrderAndDuplicatesCollapse) {
    Recorder a{&calls, "a"}, b{&calls, "b"};
    Send::RegisterMsg(SendType::GoldChange, H(b));
    Send::RegisterMsg(SendType::GoldChange, H(a));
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
    Send::RegisterMsg(SendType::FloorUpgrade, BroadcastCallBack::Of<&Recorder::OnOther>(&a));
    Send::SendMsg(SendType::FloorUpgrade);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a.other"}));
}

TEST_F(SendTest, ChangesDuringASendTakeEffectFromTheNextSend) {
    Recorder late{&calls, "late"}, victim{&calls, "victim"};
    std::vector<std::string>* log = &calls;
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
    Send::SendMsg(SendType::WorldChange, {100});
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(SendTest, NestedSendsAreDeliveredDepthFirst) {
    Recorder inner{&calls, "inner"}, after{&calls, "after"};
    struct Poster {
        std::vector<std::string>* log;
        void OnMsg(const Payload&) {
            log->push_back("poster");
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
    EXPECT_THROW(Send::SendMsg(SendType::FloorEarn, {1}), std::out_of_range);
    EXPECT_TRUE(calls.empty());
    EXPECT_NO_THROW(Send::SendMsg(SendType::TimeUpdate));
    EXPECT_NO_THROW(Send::UnregisterMsg(SendType::TimeUpdate, H(after)));
}

TEST(SendTypeTest, MembersKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(SendType::TimeUpdate), 1);
    EXPECT_EQ(static_cast<int>(SendType::GoldChange), 6);
    EXPECT_EQ(static_cast<int>(SendType::LangChange), 64);
    EXPECT_EQ(static_cast<int>(SendType::ShowEggMatchInterCD), 136);
    EXPECT_EQ(ToString(SendType::RewadPlusCountChange), "RewadPlusCountChange");
}

}  // namespace
