/*
 * Runs the booster bar between its icons, the saved counts and the level manager. A click selects
 * a booster and locks the other icons, or opens the purchase window when none is left; the
 * manager's OnUseBoost event then spends one and unlocks the bar.
 */
#include "match3/gui/BoostCtrl.h"

#include "engine/scene/GameObject.h"
#include "framework/util/Util.h"
#include "match3/flow/LevelManager.h"
#include "match3/gui/Match3GameItemWindow.h"
#include "match3/level/LevelData.h"

BoostCtrl::BoostCtrl() { instance_ = this; }

BoostCtrl::~BoostCtrl() {
    // The handlers capture this object, so they must go before it does. The pointer is followed
    // only if it is still the current manager.
    if (lm_ && LevelManager::Instance() == lm_) {
        lm_->OnEnterGame.Remove(enterId_);
        lm_->OnUseBoost.Remove(useId_);
    }
    if (instance_ == this) instance_ = nullptr;
}

void BoostCtrl::Bind(LevelManager& lm) {
    if (lm_ == &lm) return;
    lm_ = &lm;
    enterId_ = lm.OnEnterGame.Add([this] { OnEnterGame(); });
    useId_ = lm.OnUseBoost.Add([this] { OnUseBoost(); });
}

// The result points into boostList, so a later AddIcon may invalidate it.
BoostIcon* BoostCtrl::IconOf(SSBoostType type) {
    for (auto& icon : boostList)
        if (icon.type == type) return &icon;
    return nullptr;
}

void BoostCtrl::OnEnterGame() {
    // A new level starts with nothing selected.
    curClickType = SSBoostType::None;
    bool moves = !lm_ || !lm_->levelData || lm_->levelData->limitType == SSLIMIT::MOVES;
    for (auto& icon : boostList) {
        if (icon.type == SSBoostType::ExtraMoves) Util::SetActiveExpend(icon.go, moves);
        if (icon.type == SSBoostType::ExtraTime) Util::SetActiveExpend(icon.go, !moves);
        icon.UnLockBoost();
    }
}

void BoostCtrl::ActivateBoost(SSBoostType type) {
    BoostIcon* icon = IconOf(type);
    if (!icon || icon->IsLocked()) return;
    if (icon->BoostCount() >= 1)
        OnBoostClick(type);
    else
        OnBoostAddClick(type);
}

void BoostCtrl::OnBoostClick(SSBoostType type) {
    if (!lm_) return;
    // A second click on the active booster selects None. This is set before LockBoosts, which
    // spares the icon of the current selection.
    curClickType = type == lm_->ActivatedBoostType ? SSBoostType::None : type;
    LockBoosts();
    lm_->UseBoost(curClickType);
}

void BoostCtrl::OnBoostAddClick(SSBoostType type) {
    Match3GameItemWindow::OpenWindow(type, [this](SSBoostType t) { SuccessAdd(t); });
}

void BoostCtrl::SuccessAdd(SSBoostType type) {
    BoostIcon::SetCount(type, BoostIcon::Count(type) + kPurchaseCount);
    UnLockBoosts();
}

void BoostCtrl::LockBoosts() {
    for (auto& icon : boostList)
        if (icon.type != curClickType) icon.LockBoost();
}

void BoostCtrl::UnLockBoosts() {
    for (auto& icon : boostList) icon.UnLockBoost();
}

void BoostCtrl::OnUseBoost() {
    // The count is spent here and not on the click. It must happen before the selection is
    // cleared, and before the unlock, which redraws the counts.
    if (curClickType != SSBoostType::None) BoostIcon::SetCount(curClickType, BoostIcon::Count(curClickType) - 1);
    curClickType = SSBoostType::None;
    UnLockBoosts();
}
