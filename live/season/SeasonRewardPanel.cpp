/*
 * Shows the reward track in a recycled list, together with the two premium offers. OnPreOpen
 * copies the row pointers from SeasonMgr and makes sure there is a cell for each; the loop list
 * then calls ScrollCallBack to bind a view to a cell. InitMsg and ClearMsg are a pair that attach
 * and detach the buttons and messages. Level, premium and collect messages all end in
 * OnTrackChange, which redraws offers, rows and tip.
 */
#include "live/season/SeasonRewardPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/views/TavoUILoopList.h"
#include "live/season/SeasonMgr.h"
#include "live/season/SeasonRewardView.h"
#include "platform/iap/IAPData.h"
#include "platform/iap/IAPManager.h"

namespace {
// InitMsg and ClearMsg both loop over this one list, so a message added here is registered and
// unregistered alike.
constexpr SendType kTrackMessages[] = {SendType::SeasonLvChange, SendType::SeasonPremiumChange,
                                       SendType::SeasonRewardCollect};
}  // namespace

void SeasonRewardPanel::Init(SeasonPageType type, eng::Button* _btnTitle) {
    BaseSeasonPanel::Init(type, _btnTitle);
    eng::GameObject* root = gameObject();
    rowTemplate = root->Find("BG/Scroll/Viewport/Content/row");
    // The template serves only as the source for AddCell and for the row size, so it stays hidden.
    if (rowTemplate) rowTemplate->SetActive(false);
    if (eng::GameObject* scroll = root->Find("BG/Scroll")) {
        loopList = Util::AddMissingComponent<TavoUILoopList>(scroll);
        loopList->entryTemplate = "SeasonRewardRow";
        loopList->Init([this](eng::GameObject* cell, eng::GameObject* view) { ScrollCallBack(cell, view); });
    }
    imgPremium = root->Find("BG/Head/imgPremium");
    premiumTr = root->Find("BG/Offers/Premium");
    btnPremium = Util::GetChildControl<eng::Button>(root, "BG/Offers/Premium/btnBuy");
    txtPremiumPrice = Util::GetChildControl<eng::Text>(root, "BG/Offers/Premium/btnBuy/txtPrice");
    imgPremiumAD = root->Find("BG/Offers/Premium/btnBuy/imgAD");
    premiumProTr = root->Find("BG/Offers/PremiumPro");
    btnPremiumPro = Util::GetChildControl<eng::Button>(root, "BG/Offers/PremiumPro/btnBuy");
    txtPremiumProPrice = Util::GetChildControl<eng::Text>(root, "BG/Offers/PremiumPro/btnBuy/txtPrice");
    imgPremiumProAD = root->Find("BG/Offers/PremiumPro/btnBuy/imgAD");
    txtPremiumProLv = Util::GetChildControl<eng::Text>(root, "BG/Offers/PremiumPro/txtLv");
    iapPremium = IAPManager::GetTypeData(IAPRewardType::Premium);
    iapPremiumPro = IAPManager::GetTypeData(IAPRewardType::PremiumPro);
}

void SeasonRewardPanel::OnPreOpen() {
    BaseSeasonPanel::OnPreOpen();
    // Taken afresh on each open, because the pointers are borrowed from SeasonMgr's rewardList.
    infoList.clear();
    for (const auto& reward : SeasonMgr::Instance().rewardList) infoList.push_back(reward.get());
    // Used when the template is missing or has no RectTransform.
    glm::vec2 size(640, 170);
    if (auto* r = rowTemplate ? rowTemplate->GetComponent<eng::RectTransform>() : nullptr) size = r->sizeDelta;
    // Cells are kept between opens and only the shortfall is added. After an open with 30 rows,
    // one with 25 adds none, and the loop below hides the last 5.
    while (loopList && cells.size() < infoList.size()) {
        eng::GameObject* cell = loopList->AddCell(rowTemplate);
        cell->GetComponent<eng::RectTransform>()->sizeDelta = size;
        cells.push_back(cell);
    }
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetActive(i < infoList.size());
    if (auto* content = rowTemplate ? rowTemplate->parent()->GetComponent<eng::RectTransform>() : nullptr) {
        // The height is set by hand from the row count. With the 170 fallback, 30 rows need (170 +
        // rowSpacing) * 30 + 20.
        content->sizeDelta.y = (size.y + rowSpacing) * static_cast<float>(infoList.size()) + 20;
        // Each open starts at the top of the track.
        content->SetAnchoredPosition({0, 0});
    }
    // Has to follow the changes to cells and content size, since the list works from that layout.
    if (loopList) loopList->RefreshAfterLayout();
    Refresh();
}

void SeasonRewardPanel::Refresh() {
    bool premium = SeasonMgr::Instance().IsPremium();
    // Decides how both offers are labelled: the price text in Purchase mode, the ad icon in the
    // others.
    bool purchase = IAPManager::iapType == IAPType::Purchase;
    Util::SetActiveExpend(imgPremium, premium);
    Util::SetActiveExpend(premiumTr, !premium);
    Util::SetActiveExpend(premiumProTr, !premium);
    Util::SetText(txtPremiumProLv, "Season Lv +{0}", {SeasonMgr::PremiumProLv});
    for (auto [price, ad, data] : {std::tuple{txtPremiumPrice, imgPremiumAD, iapPremium},
                                   std::tuple{txtPremiumProPrice, imgPremiumProAD, iapPremiumPro}}) {
        if (price && data) price->SetText(data->desc);
        Util::SetActiveExpend(price ? price->gameObject() : nullptr, purchase);
        Util::SetActiveExpend(ad, !purchase);
    }
}

void SeasonRewardPanel::Show(SeasonPageType type) {
    BaseSeasonPanel::Show(type);
    // A call for another page still reaches the base class, but the rows are rebuilt only when
    // this page is the one shown.
    if (type == pageType) RefreshList();
}

void SeasonRewardPanel::RefreshList() {
    if (loopList) loopList->RefreshList(true);
}

// Finds the cell's position by a linear search; cells and infoList share their index, so cells[4]
// shows infoList[4]. The second bound matters because cells can outnumber the rows after a shorter
// track.
void SeasonRewardPanel::ScrollCallBack(eng::GameObject* cell, eng::GameObject* view) {
    for (size_t i = 0; i < cells.size() && i < infoList.size(); ++i) {
        if (cells[i] != cell) continue;
        // Views are reused for different cells, so the component is added just once and SetData
        // binds it to the new row.
        auto* row = Util::AddMissingComponent<SeasonRewardView>(view);
        row->Init(view);
        row->SetData(infoList[i]);
    }
}

void SeasonRewardPanel::RefreshTip() { Util::SetActiveExpend(btnTipTr, SeasonMgr::Instance().CheckCanCollectReward()); }

void SeasonRewardPanel::InitMsg() {
    BaseSeasonPanel::InitMsg();
    Util::AddListener(btnPremium, [this] { OnPremiumClick(); });
    Util::AddListener(btnPremiumPro, [this] { OnPremiumProClick(); });
    if (loopList) loopList->InitMsg();
    for (SendType type : kTrackMessages)
        Send::RegisterMsg(type, BroadcastCallBack::Of<&SeasonRewardPanel::OnTrackChange>(this));
}

// Mirrors InitMsg step by step; anything attached there has to be released here, or it would still
// point at this panel.
void SeasonRewardPanel::ClearMsg() {
    BaseSeasonPanel::ClearMsg();
    Util::RemoveListener(btnPremium);
    Util::RemoveListener(btnPremiumPro);
    if (loopList) loopList->ClearMsg();
    for (SendType type : kTrackMessages)
        Send::UnregisterMsg(type, BroadcastCallBack::Of<&SeasonRewardPanel::OnTrackChange>(this));
}

void SeasonRewardPanel::OnTrackChange(const Payload&) {
    Refresh();
    RefreshList();
    RefreshTip();
}

void SeasonRewardPanel::OnPremiumClick() {
    SoundMgr::Instance().PlaySound("click");
    // The result callback is empty because the panel redraws when SeasonPremiumChange arrives.
    if (iapPremium) IAPManager::Purchase(iapPremium->id, [](bool) {});
}

void SeasonRewardPanel::OnPremiumProClick() {
    SoundMgr::Instance().PlaySound("click");
    if (iapPremiumPro) IAPManager::Purchase(iapPremiumPro->id, [](bool) {});
}
