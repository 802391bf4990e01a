/*
 * Shows a decoration model once its record's level reaches showLv and animates its arrival.
 * Refresh compares the two levels, starts the animation, sets the visibility and then calls
 * ShowLockUI, which borrows a buy button from the farm view or returns it. The constructor runs
 * Refresh(true), so decorations bought earlier appear without animation.
 */
#include "farm/scene/FarmDecorationView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "farm/FarmDecorationInfo.h"
#include "farm/FarmInfo.h"
#include "farm/scene/FarmDecorationLockUI.h"
#include "farm/scene/FarmDrop.h"
#include "farm/scene/FarmView.h"

FarmDecorationView::FarmDecorationView(FarmView* view, FarmDecorationType type_, eng::GameObject* model, int showLv_)
    : farmView(view), type(type_), showLv(showLv_), tr(model) {
    info = view->farmInfo ? view->farmInfo->GetDecorationInfo(type_) : nullptr;
    if (!model) return;
    center = model->Find("Center");
    defaultPoint = PointData(*model, false);
    if (type_ == FarmDecorationType::Road) {
        for (int i = 0; i < model->childCount(); ++i) {
            eng::GameObject* child = model->GetChild(i);
            if (child->name().find("Point") != std::string::npos) pieceList.push_back(child);
        }
    }
    Refresh(true);
}

void FarmDecorationView::Refresh(bool isInit) {
    if (!info || !tr) return;
    int lv = info->Level();
    bool shown = lv >= showLv;
    // Must come before the SetActive below: a model that is still inactive is the sign that it has
    // just been bought.
    if (!tr->activeSelf() && !isInit && shown) PlayAppear();
    if (tr->activeSelf() != shown) tr->SetActive(shown);
    ShowLockUI(lv < showLv);
}

void FarmDecorationView::PlayAppear() {
    switch (type) {
        case FarmDecorationType::Road:
            if (coDelayRoad) farmView->StopRoutine(coDelayRoad);
            coDelayRoad = farmView->StartRoutine(DelayRoad(), "FarmDecorationView.DelayRoad");
            break;
        case FarmDecorationType::House_1:
            // FarmDrop lands the model where it finds it, so the stored place is restored first; a
            // drop cut short would otherwise leave the next one landing too high.
            tr->transform().SetPosition(defaultPoint.pos);
            FarmDrop::Building(tr);
            break;
        default:
            tr->transform().SetPosition(defaultPoint.pos);
            FarmDrop::Bounce(tr);
            break;
    }
}

// Raises the road pieces by 0.5, then lowers them one after another, 0.1 s apart and 0.25 s each.
// With five pieces the last starts at about 0.4 s and lands at about 0.65 s.
eng::Routine FarmDecorationView::DelayRoad() {
    for (eng::GameObject* piece : pieceList) {
        eng::Vec3 raised = piece->transform().localPosition();
        raised.y += 0.5f;
        piece->transform().SetLocalPosition(raised);
    }
    co_await eng::NextFrame{};
    for (eng::GameObject* piece : pieceList) {
        eng::Vec3 to = piece->transform().localPosition();
        to.y -= 0.5f;
        eng::Tween::LocalMove(piece->transform(), to, 0.25f).SetLink(piece);
        co_await eng::WaitSeconds{0.1f};
    }
    coDelayRoad = nullptr;
}

void FarmDecorationView::ShowLockUI(bool show) {
    if (!show) {
        if (DecorationLockUI) farmView->RecycleDecorationLockUI(DecorationLockUI);
        DecorationLockUI = nullptr;
        return;
    }
    if (DecorationLockUI) {
        DecorationLockUI->Refresh();
        return;
    }
    // A locked decoration borrows nothing. The pointer stays null here, as it does when the farm
    // view has no button to give, so a later Refresh asks again.
    if (info->IsLock(showLv)) return;
    DecorationLockUI = farmView->GetDecorationLockUI();
    if (DecorationLockUI) DecorationLockUI->SetView(this);
}

eng::Vec3 FarmDecorationView::GetCenterPos() const {
    return center ? center->transform().position() : tr->transform().position();
}
