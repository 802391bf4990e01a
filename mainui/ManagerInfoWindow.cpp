/*
 * Shows a card in a popup and supplies the drawing helpers that ManagerUpgradeWindow uses as well.
 * OpenWindow stores the card and flags on the shared instance before opening, OnPreOpen draws the
 * card, and OnOpen scales the panel in. The skill text controls are collected once in InitCtrl and
 * reused for each card.
 */
#include "mainui/ManagerInfoWindow.h"

#include "economy/ManagerCardMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowMgr.h"

void ManagerCardFace::Draw(const ManagerCardInfo& card, eng::Image* frame, eng::Image* icon, eng::Text* name,
                           const std::vector<eng::Text*>& skills) {
    Util::SetSprite(frame, ManagerCardMgr::GetRarityBG(card.refCard->Rarity), "UI");
    Util::SetSprite(icon, card.refCard->IconStr, "UI");
    Util::SetText(name, card.refCard->Name);
    std::vector<std::string> lines = card.GetSkillDescList();
    // Walks the text controls, so unused ones are hidden and lines beyond the last control are
    // dropped. With 4 controls and 2 lines, the first two are filled and the other two hidden. The
    // list must hold no null, which TextsUnder ensures.
    for (size_t k = 0; k < skills.size(); ++k) {
        Util::SetActiveExpend(skills[k]->gameObject(), k < lines.size());
        if (k < lines.size()) skills[k]->SetText(lines[k]);
    }
}

std::vector<eng::Text*> ManagerCardFace::TextsUnder(eng::GameObject* parent) {
    std::vector<eng::Text*> out;
    // A missing parent gives an empty list, and Draw then writes no skill lines.
    if (!parent) return out;
    // Looks at direct children only and keeps their order, since Draw matches line k to text k.
    // Children without a Text are skipped.
    for (int i = 0; i < parent->childCount(); ++i) {
        if (auto* text = parent->GetChild(i)->GetComponent<eng::Text>()) out.push_back(text);
    }
    return out;
}

void ManagerInfoWindow::OpenWindow(ManagerCardInfo* card, bool _showUpgrade, bool _showAD) {
    ManagerInfoWindow* window = Instance();
    if (!window || !card) return;
    window->cardInfo = card;
    window->showUpgrade = _showUpgrade;
    window->showAD = _showAD;
    WindowMgr::Instance().OpenWindow("ManagerInfoWindow");
}

void ManagerInfoWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    bg = root->Find("Root/BG");
    btnClose = Util::GetChildControl<eng::Button>(root, "Root/BG/btnClose");
    imgIconBG = Util::GetChildControl<eng::Image>(root, "Root/BG/iconChar");
    imgIcon = Util::GetChildControl<eng::Image>(root, "Root/BG/iconChar/iconChar");
    txtName = Util::GetChildControl<eng::Text>(root, "Root/BG/title");
    txtSkillList = ManagerCardFace::TextsUnder(root->Find("Root/BG/skills"));
}

void ManagerInfoWindow::OnPreOpen() {
    if (!cardInfo) return;
    // Shrinks the panel before it is shown so that the tween in OnOpen grows it from nothing. With
    // showUpgrade set, the panel keeps its present scale.
    if (!showUpgrade && bg) bg->transform().SetLocalScale(eng::Vec3(0.0f));
    ManagerCardFace::Draw(*cardInfo, imgIconBG, imgIcon, txtName, txtSkillList);
}

void ManagerInfoWindow::OnOpen() {
    if (!bg) return;
    // Stops the tween of an earlier opening first, so two tweens never drive the same scale.
    // OutBack runs slightly past 1 before settling there.
    popIn.Kill();
    popIn = eng::Tween::Scale(bg->transform(), 1.0f, 0.25f).SetEase(eng::Ease::OutBack).SetLink(bg);
}

void ManagerInfoWindow::InitMsg() {
    Util::AddListener(btnClose, [this] {
        SoundMgr::Instance().PlaySound("click");
        CloseWindow();
    }, true);
}

void ManagerInfoWindow::ClearMsg() { Util::RemoveListener(btnClose); }
