/*
 * Fills one row of a card list from a ManagerCardInfo and opens the upgrade window when its button
 * is pressed. Init has to come first, since it looks up the controls; SetData then binds a card
 * and hands over to Refresh, which redraws from the bound card. The row stores a plain pointer to
 * the card, so the card must outlive the binding.
 */
#include "mainui/ManagerCardView.h"

#include "economy/AcNumMgr.h"
#include "economy/ManagerCardMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "mainui/ManagerUpgradeWindow.h"

void ManagerCardView::Init() {
    // A repeated call returns here, so the lookups and the click listener are set up once per
    // view.
    if (inited) return;
    inited = true;
    eng::GameObject* root = gameObject();
    bgTr = root->Find("BG");
    imgFrame = Util::GetChildControl<eng::Image>(root, "BG/frame");
    imgIcon = Util::GetChildControl<eng::Image>(root, "BG/icon");
    txtLv = Util::GetChildControl<eng::Text>(root, "BG/Lv/Text");
    txtName = Util::GetChildControl<eng::Text>(root, "BG/txtName");
    txtSkill = Util::GetChildControl<eng::Text>(root, "BG/txtSkill");
    txtMax = root->Find("BG/txtMax");
    btnUpgrade = Util::GetChildControl<eng::Button>(root, "BG/btnUpgrade");
    imgBtnUnactive = root->Find("BG/btnUpgrade/unactive");
    txtCost = Util::GetChildControl<eng::Text>(root, "BG/btnUpgrade/txtCount");
    fillTr = root->Find("BG/fillbg");
    imgFill = Util::GetChildControl<eng::Image>(root, "BG/fillbg/fill");
    txtFill = Util::GetChildControl<eng::Text>(root, "BG/fillbg/Text");
    lockTr = root->Find("unactive");
    Util::AddListener(btnUpgrade, [this] {
        SoundMgr::Instance().PlaySound("click");
        // Reads info at click time, so rebinding the row to another card needs no new listener.
        // Before a card is bound, a click just plays the sound.
        if (info) ManagerUpgradeWindow::OpenWindow(info);
    });
}

// Refresh asks this again on each call, so a card that becomes owned shows its face at the next
// Refresh without a new SetData.
bool ManagerCardView::Hidden(const ManagerCardInfo& card) {
    ManagerCardRarity r = card.refCard->Rarity;
    return !card.IsOwned() && (r == ManagerCardRarity::Epic || r == ManagerCardRarity::Legendary);
}

void ManagerCardView::SetData(ManagerCardInfo* _info) {
    // The frame is set here and not in Refresh, because rarity belongs to the card and changes
    // with the binding. A null card skips this block and then makes Refresh return early.
    if (_info != info && _info) {
        Util::SetSprite(imgIcon, Hidden(*_info) ? "charUnknown" : _info->refCard->IconStr, "UI");
        Util::SetSprite(imgFrame, ManagerCardMgr::GetRarityBG(_info->refCard->Rarity), "UI");
    }
    info = _info;
    Refresh();
}

void ManagerCardView::Refresh() {
    if (!info) return;
    if (Hidden(*info)) {
        if (txtName) txtName->SetText("???");
        Util::SetSprite(imgIcon, "charUnknown", "UI");
    } else {
        Util::SetText(txtName, info->refCard->Name);
        Util::SetSprite(imgIcon, info->refCard->IconStr, "UI");
    }
    Util::SetText(txtLv, "LV {0}", {info->Lv()});
    if (txtSkill) txtSkill->SetText(info->GetSkillDesc());
    bool owned = info->IsOwned(), max = info->IsMax();
    Util::SetActiveExpend(txtMax, max);
    Util::SetActiveExpend(btnUpgrade ? btnUpgrade->gameObject() : nullptr, owned && !max);
    Util::SetActiveExpend(fillTr, owned && !max);
    // The overlay marks a card that cannot be upgraded yet, but the button stays active while the
    // card is owned and below maximum, so the upgrade window can still be opened.
    Util::SetActiveExpend(imgBtnUnactive, !info->CanUpgrade());
    if (txtCost) txtCost->SetText(AcNumMgr::ACNum(info->GetCost(), false, 3));
    if (imgFill) imgFill->SetFillAmount(info->GetPieceProgress());
    if (txtFill) {
        // nextRefLv is null when there is no further level, so it is tested before Exp is read.
        // With 3 pieces and an Exp of 10 the text is "3/10".
        txtFill->SetText(info->nextRefLv ? std::to_string(info->Piece()) + "/" + std::to_string(info->nextRefLv->Exp)
                                         : std::string("Max"));
    }
    Util::SetActiveExpend(lockTr, !owned);
}
