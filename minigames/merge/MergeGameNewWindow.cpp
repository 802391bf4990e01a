/*
 * Plays the reveal of a newly merged animal as one timed sequence and, once confirmed, checks
 * whether the event is finished. ShowWindow fills in the pictures and reward before opening,
 * OnPreOpen resets what is visible and starts the sequence, and the OK button appears at its end.
 * The window serves both the chicken and the cow event, so the stored animal type decides which
 * manager is asked.
 */
#include "minigames/merge/MergeGameNewWindow.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/merge/EventAnimalView.h"
#include "minigames/merge/MergeGameMgr.h"

void MergeGameNewWindow::ShowWindow(AnimalType type, int animalID, double reward) {
    MergeGameNewWindow* window = Instance();
    if (!window) return;
    window->animalType = type;
    // The merged pair is one id below the result: for animal 5, both show animal 4.
    for (eng::GameObject* animal : window->mergeTrList) EventAnimalView::Show(animal, type, animalID - 1);
    EventAnimalView::Show(window->newTr, type, animalID);
    // The cast drops any fraction, so 12.9 reads "+12".
    if (window->txtRewardValue) window->txtRewardValue->SetText("+" + std::to_string(static_cast<long long>(reward)));
    WindowMgr::Instance().OpenWindow("MergeGameNewWindow");
}

void MergeGameNewWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    txtReward = root->Find("Root/BG/txtReward");
    txtRewardValue = Util::GetChildControl<eng::Text>(root, "Root/BG/txtReward/Text");
    btnOK = Util::GetChildControl<eng::Button>(root, "Root/BG/btnOK");
    mergeTr = root->Find("Root/BG/Merge");
    newTr = root->Find("Root/BG/New");
    fxMerge = root->Find("Root/BG/Fx_merge");
    if (!mergeTr) return;
    if (auto* anim = mergeTr->GetComponent<eng::Animator>()) {
        float clip = anim->GetClipLength("merge");
        // The clip's own length replaces the 0.8 second default only when it is positive, which
        // keeps the default for a missing clip.
        if (clip > 0) mergeTime = clip;
    }
    for (int i = 0; i < mergeTr->childCount(); ++i) {
        eng::GameObject* child = mergeTr->GetChild(i);
        // Order matters here, since Reveal starts the first match on the left and the others on
        // the right.
        if (child->name().find("Animal") != std::string::npos) mergeTrList.push_back(child);
    }
}

// The previous reveal ended with the pair hidden and the result, reward and button showing, so
// each opening turns this round before the sequence starts.
void MergeGameNewWindow::OnPreOpen() {
    if (mergeTr) mergeTr->SetActive(true);
    for (eng::GameObject* object : {newTr, txtReward, btnOK ? btnOK->gameObject() : nullptr, fxMerge}) {
        if (object) object->SetActive(false);
    }
    Reveal();
}

// The two animals lean together for the merge clip's length, then the new one pops out.
void MergeGameNewWindow::Reveal() {
    coDelay.Kill();
    coDelay = eng::Sequence();
    for (size_t i = 0; i < mergeTrList.size(); ++i) {
        eng::Transform& t = mergeTrList[i]->transform();
        t.SetLocalPosition({i == 0 ? -130.0f : 130.0f, 0, 0});
        // Inserting at time 0 makes the animals move together; appending would move them one after
        // the other.
        coDelay.Insert(0, eng::Tween::LocalMove(t, {0, 0, 0}, mergeTime).SetEase(eng::Ease::InBack));
    }
    coDelay.AppendCallback([this] {
        if (mergeTr) mergeTr->SetActive(false);
        if (fxMerge) {
            fxMerge->SetActive(true);
            fxMerge->transform().SetLocalScale(eng::Vec3(0.2f));
            // This tween runs outside the sequence, so the burst grows while the new animal pops
            // out. It needs its own link to the window because killing coDelay does not reach it.
            eng::Tween::Scale(fxMerge->transform(), 1.0f, 0.4f).SetEase(eng::Ease::OutQuad).SetLink(this);
        }
        if (!newTr) return;
        newTr->SetActive(true);
        // Shrunk to nothing before the scale tween that follows, so the animal grows from 0 to 1.
        newTr->transform().SetLocalScale(eng::Vec3(0.0f));
    });
    if (newTr) coDelay.Append(eng::Tween::Scale(newTr->transform(), 1.0f, 0.25f).SetEase(eng::Ease::OutBack));
    // With the default 0.8 second merge, the reward and button come at about 1.05 seconds, after
    // the 0.25 second pop.
    coDelay.AppendCallback([this] {
        if (txtReward) txtReward->SetActive(true);
        if (btnOK) btnOK->gameObject()->SetActive(true);
    });
    coDelay.SetLink(this);
}

void MergeGameNewWindow::OnPreClose() { coDelay.Kill(); }

void MergeGameNewWindow::InitMsg() { Util::AddListener(btnOK, [this] { OnOKClick(); }, true); }

void MergeGameNewWindow::ClearMsg() { Util::RemoveListener(btnOK); }

void MergeGameNewWindow::OnOKClick() {
    // Closes before the check, because that check may open the completion window. Types other than
    // cow and chicken just close.
    WindowMgr::Instance().CloseWindow("MergeGameNewWindow");
    if (animalType == AnimalType::Cow) {
        CowboyMgr::Instance().CanCompletCowboy();
    } else if (animalType == AnimalType::Chicken) {
        MergeGameMgr::Instance().CanCompletMergeGame();
    }
}
