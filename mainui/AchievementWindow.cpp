/*
 * Fills the goal list and plays the reward sequence after a claim. OnPreOpen fetches the goals
 * from AchievementMgr and provides a cell for each, and the loop list's callback then binds a goal
 * to the view of a cell. A claim goes from the row's button to the goal data and on to
 * ShowComplete, which redraws the rows and animates the panel. InitCtrl has to run first, because
 * it finds the controls that the other methods use.
 */
#include "mainui/AchievementWindow.h"

#include "economy/AchievementMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefWorld.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/views/TavoUILoopList.h"

namespace {
// Turns a missing control into a null object, so the calls below need no check of their own.
template <typename T>
eng::GameObject* Go(T* c) { return c ? c->gameObject() : nullptr; }

std::string AnimalName(AnimalType type) { return RefLanguage::GetValue(std::string(EnumName(type))); }
}  // namespace

// ---- one row ----

void AchievementView::Init() {
    // The list callback calls Init on every fill, so this flag keeps a reused view from adding its
    // click listener again.
    if (inited) return;
    inited = true;
    eng::GameObject* root = gameObject();
    txtReward = Util::GetChildControl<eng::Text>(root, "BG/Top/txtReward");
    txtDesc = Util::GetChildControl<eng::Text>(root, "BG/txtDesc");
    txtFill = Util::GetChildControl<eng::Text>(root, "BG/fillBg/Text");
    imgFill = Util::GetChildControl<eng::Image>(root, "BG/fillBg/fill");
    imgComplete = root->Find("BG/imgComplete");
    btnComplete = Util::GetChildControl<eng::Button>(root, "BG/btnGet");
    unActive = root->Find("BG/btnGet/unActive");
    Util::AddListener(btnComplete, [this] { OnCompleteClick(); });
}

void AchievementView::SetData(AchievementData* _data) {
    // The ID is compared as well as the pointer, because the same data object may have moved on to
    // another reference row.
    bool changed = _data != data || (data && _data->refAchievement->Index != achievementID);
    data = _data;
    // A null goal leaves the old texts and the row's visibility as they were.
    if (!data) return;
    const RefAchievement& row = *data->refAchievement;
    if (changed) {
        achievementID = row.Index;
        const auto& worlds = RefWorld::GetMap();
        auto world = worlds.find(row.WorldID);
        // The world gives a starting factory, and that factory's map gives the animal. If either
        // lookup fails, the previous animalType stays.
        if (world != worlds.end()) {
            const auto& maps = RefMap::GetMap();
            auto map = maps.find(world->second->StartFactory);
            if (map != maps.end()) animalType = map->second->AnimalType;
        }
    }
    std::string name = AnimalName(animalType);
    // The name comes from the language table, so comparing it also rebuilds the texts when the
    // translation changes for the same goal.
    if (changed || name != animalName) {
        animalName = name;
        Util::SetText(txtReward, "Reward: {0} profit X{1}", {animalName, row.Profit});
        // Goals tied to a product fill three placeholders, floor, target and factory level; the
        // others fill the target alone, so Desc must be worded to match.
        if (row.ProductID != 0) {
            Util::SetText(txtDesc, row.Desc, {data->floorID, data->GetCondition(), data->factoryLv});
        } else {
            Util::SetText(txtDesc, row.Desc, {data->GetCondition()});
        }
    }
    Refresh();
    gameObject()->SetActive(true);
}

void AchievementView::Refresh() {
    if (!data) return;
    if (txtFill) txtFill->SetText(std::to_string(data->CurValue()) + "/" + std::to_string(data->GetCondition()));
    if (imgFill) imgFill->SetFillAmount(data->GetProgress());
    Util::SetActiveExpend(imgComplete, data->State() == AchievementState::Complete);
    // The button appears for a goal in Doing even before it can be claimed; unActive then marks it
    // as not ready.
    Util::SetActiveExpend(Go(btnComplete), data->State() == AchievementState::Doing);
    Util::SetActiveExpend(unActive, !data->CanComplete());
}

void AchievementView::OnCompleteClick() {
    // Needed because the button is already on show before the goal is met.
    if (!data || !data->CanComplete()) return;
    // Comes before ShowComplete, whose redraw then reads the goal's updated values.
    data->Complete();
    if (AchievementWindow* window = AchievementWindow::Instance()) window->ShowComplete(animalType, data->refAchievement->Profit);
    SettingsMgr::Instance().Vibrate();
}

// ---- the window ----

void AchievementWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    rowTemplate = root->Find("Root/BG/achievementBg/Scroll/Viewport/achievements/achievement");
    // Hidden so that the pattern row does not appear as an extra goal.
    if (rowTemplate) rowTemplate->SetActive(false);
    if (eng::GameObject* scroll = root->Find("Root/BG/achievementBg/Scroll")) {
        circularScroll = Util::AddMissingComponent<TavoUILoopList>(scroll);
        circularScroll->entryTemplate = "AchievementRow";
        circularScroll->Init([this](eng::GameObject* cell, eng::GameObject* view) {
            // A cell's position in cells is also its index into dataList, so both must keep the
            // same order. The loop stops at the shorter of the two, which leaves a spare cell
            // without a goal.
            for (size_t i = 0; i < cells.size() && i < dataList.size(); ++i) {
                if (cells[i] != cell) continue;
                auto* row = Util::AddMissingComponent<AchievementView>(view);
                row->Init();
                row->SetData(dataList[i]);
            }
        });
    }
    completePanel = root->Find("Root/Complete");
    txtTip = Util::GetChildControl<eng::Text>(root, "Root/Complete/txtTip");
    btnOK = Util::GetChildControl<eng::Button>(root, "Root/Complete/btnOK");
    imgIconGold = root->Find("Root/Complete/iconGold");
    animTrail = root->Find("Root/Complete/FX/fx_AchievementTrail");
    psExplosion = root->Find("Root/Complete/FX/fx_AchievementExplosion");
    psShow = root->Find("Root/Complete/FX_Grade01");
}

void AchievementWindow::OnPreOpen() {
    dataList = AchievementMgr::Instance().GetDataList();
    glm::vec2 size(620, 190);
    // The fixed size is a fallback for a missing template or RectTransform.
    if (auto* r = rowTemplate ? rowTemplate->GetComponent<eng::RectTransform>() : nullptr) size = r->sizeDelta;
    // Cells are added and never removed here: after 6 goals, opening with 4 keeps all 6 cells and
    // the next loop switches two off.
    while (cells.size() < dataList.size() && circularScroll) {
        eng::GameObject* cell = circularScroll->AddCell(rowTemplate);
        cell->GetComponent<eng::RectTransform>()->sizeDelta = size;
        cells.push_back(cell);
    }
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetActive(i < dataList.size());
    if (auto* content = rowTemplate ? rowTemplate->parent()->GetComponent<eng::RectTransform>() : nullptr) {
        // Each goal takes its height plus the spacing. With the fallback height, 5 goals give (190
        // + 12) * 5 + 20 = 1030.
        content->sizeDelta.y = (size.y + rowSpacing) * static_cast<float>(dataList.size()) + 20;
        content->SetAnchoredPosition({0, 0});
    }
    // Comes last, once the active cells and the content height are settled.
    if (circularScroll) circularScroll->RefreshAfterLayout();
}

void AchievementWindow::Redraw() {
    if (circularScroll) circularScroll->RefreshList(true);
}

void AchievementWindow::InitMsg() {
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    }, true);
    Util::AddListener(btnOK, [this] {
        SoundMgr::Instance().PlaySound("click");
        Util::SetActiveExpend(completePanel, false);
    }, true);
    if (circularScroll) circularScroll->InitMsg();
    Send::RegisterMsg(SendType::AchievementCanComplete, BroadcastCallBack::Of<&AchievementWindow::OnCanComplete>(this));
}

void AchievementWindow::ClearMsg() {
    Util::RemoveListener(btnClose);
    Util::RemoveListener(btnOK);
    if (circularScroll) circularScroll->ClearMsg();
    // Must name the same method and object as the registration in InitMsg.
    Send::UnregisterMsg(SendType::AchievementCanComplete, BroadcastCallBack::Of<&AchievementWindow::OnCanComplete>(this));
}

std::string AchievementWindow::RewardText(AnimalType type, float profit) {
    return RefLanguage::GetValueParam("Reward: {0} profit X{1}", {AnimalName(type), profit});
}

void AchievementWindow::ShowComplete(AnimalType type, float profit) {
    Util::SetText(txtTip, "Reward: {0} profit X{1}", {AnimalName(type), profit});
    Util::SetActiveExpend(completePanel, true);
    Redraw();
    eng::GameObject* text = Go(txtTip);
    eng::GameObject* ok = Go(btnOK);
    // Everything starts at zero scale, also on a repeated claim, because the sequence below grows
    // each item back to 1.
    for (eng::GameObject* o : {imgIconGold, text, ok}) {
        if (o) o->transform().SetLocalScale(eng::Vec3(0.0f));
    }
    Util::SetActiveExpend(animTrail, true);
    Util::SetActiveExpend(psShow, false);
    Util::SetActiveExpend(psExplosion, false);
    // Stops a sequence left from an earlier claim, whose callbacks would otherwise switch effects
    // in the middle of this one.
    coDelayShowComplete.Kill();
    eng::Sequence sequence;
    if (animTrail) {
        animTrail->transform().SetLocalScale(eng::Vec3(0.2f));
        sequence.Append(eng::Tween::Scale(animTrail->transform(), 1.0f, trailTime).SetEase(eng::Ease::OutQuad));
    }
    // Runs when the trail has finished growing, or straight away if there is no trail object.
    sequence.AppendCallback([this] {
        Util::SetActiveExpend(animTrail, false);
        Util::SetActiveExpend(psExplosion, true);
        Util::SetActiveExpend(psShow, true);
    });
    // Append makes each item wait for the one before. With all parts present the whole run takes
    // 0.6 + 3 * 0.25 = 1.35 seconds.
    for (eng::GameObject* o : {imgIconGold, text, ok}) {
        if (o) sequence.Append(eng::Tween::Scale(o->transform(), 1.0f, 0.25f).SetEase(eng::Ease::OutBack));
    }
    sequence.AppendCallback([this] { Util::SetActiveExpend(psExplosion, false); });
    // The callbacks capture a raw this, so the sequence is tied to the window's object.
    sequence.SetLink(gameObject());
    coDelayShowComplete = sequence;
}
