/*
 * Starts play and carries out a reborn by calling other managers in a fixed order. The play state
 * is a public field, which Launch also reads when focus changes.
 */
#include "framework/startup/BattleMgr.h"

#include "economy/FactoryMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "economy/scene/FactoryCtrl.h"
#include "framework/bus/Send.h"
#include "framework/notice/NoticeMgr.h"
#include "framework/startup/BattleCtrl.h"
#include "framework/startup/PlayerMgr.h"
#include "platform/iap/IAPManager.h"

void BattleMgr::Init() { BattleCtrl::Instance().InitMsg(); }

void BattleMgr::StartBattle() {
    PlayerMgr::Instance().StartBattle();
    // Set before the calls below, so code in them that reads the state sees Game.
    state = BattleState::Game;
    BattleCtrl::Instance().StartBattle();
    IAPManager::Instance().Init();
    FactoryMgr::Instance().CheckAllComplete();
    NoticeMgr::Instance().StartBattle();
}

void BattleMgr::SendRebornMsg() {
    ManagerCardMgr::Instance().Reborn();
    UpgradeMgr::Instance().Reborn();
    FactoryMgr::Instance().Reborn();
    FactoryCtrl::Instance().ResetAll();
    // Both messages follow the four reset calls, so listeners run after the managers have handled
    // the reborn.
    Send::SendMsg(SendType::WorldChange, {WorldMgr::Instance().curWorldID()});
    Send::SendMsg(SendType::RebornMsg);
}
