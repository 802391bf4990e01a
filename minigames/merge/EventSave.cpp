/*
 * Mirrors one event's stored state in memory: Load fills the fields from LocalSave, and the
 * setters change a field and its key together. The coin has one exception, since AddCoin raises it
 * in memory alone and the next SetCoin stores the rounded result. Both coin paths post the coin
 * message.
 */
#include "minigames/merge/EventSave.h"

#include <utility>

#include "economy/Money.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"

EventSave::EventSave(std::string prefix, SendType coinChange, double defaultCoin)
    : defaultCoin(defaultCoin), prefix_(std::move(prefix)), coinChange_(coinChange), m_coin(defaultCoin) {}

void EventSave::Load() {
    // Missing keys give a fresh event's values: the default coin, no start time, and guide step 1.
    m_coin = LocalSave::GetDouble(Key("COIN"), defaultCoin);
    m_startTime = LocalSave::GetLong(Key("START_TIME"), 0);
    m_isComplete = LocalSave::GetBool(Key("COMPLETE"), false);
    m_startID = LocalSave::GetInt(Key("START_ID"), 0);
    m_guideID = LocalSave::GetInt(Key("GUIDE_ID"), 1);
}

void EventSave::SetCoin(double value) {
    m_coin = RoundMoney(value);
    LocalSave::SetDouble(Key("COIN"), m_coin);
    Send::SendMsg(coinChange_);
}

void EventSave::AddCoin(double value) {
    m_coin += value;
    Send::SendMsg(coinChange_);
}

void EventSave::SetStartTime(int64_t value) {
    m_startTime = value;
    LocalSave::SetLong(Key("START_TIME"), value);
}

void EventSave::SetIsComplete(bool value) {
    m_isComplete = value;
    LocalSave::SetBool(Key("COMPLETE"), value);
}

void EventSave::SetStartID(int value) {
    m_startID = value;
    LocalSave::SetInt(Key("START_ID"), value);
}

void EventSave::SetGuideID(int value) {
    m_guideID = value;
    LocalSave::SetInt(Key("GUIDE_ID"), value);
}

// Steps pass strictly in order: with m_guideID 2, step 3 or a repeated step 1 is refused and
// changes nothing.
bool EventSave::PassGuide(int step) {
    if (step != m_guideID) return false;
    SetGuideID(step + 1);
    WindowMgr::Instance().CloseWindow("MergeGameGuideWindow");
    return true;
}
