/*
 * Runs the screen around the board during a level: limit, targets, score, currencies, boosters,
 * the countdown to an ad and the tutorial finger. Currencies and chances are redrawn when messages
 * arrive, while Update() reads the limit, targets and score from LevelManager on each frame. The
 * target row is picked again whenever the level data object changes. Update() also writes the
 * target icons' board positions back to LevelManager, so data flows both ways between the two.
 */
#include "match3/gui/Match3GameWindow.h"

#include <algorithm>
#include <cmath>

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/fx/GainCoinCtrl.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/window/WindowMgr.h"
#include "match3/eggmatch/EggMatchCtrl.h"
#include "match3/flow/LevelManager.h"
#include "match3/gui/Match3BoardView.h"
#include "match3/gui/Match3GameInfoWindow.h"
#include "match3/level/LevelData.h"
#include "match3/targets/TargetCounter.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
// May be null, so each user here tests the result before going through it.
LevelManager* LM() { return LevelManager::Instance(); }

// The Match3 atlas picture of a target's collected sprite.
std::string TargetSprite(const std::string& sprite) {
    // A name that already starts with "item_" is itself an atlas picture. The tests below look for
    // a part of the name, and the first match wins.
    if (sprite.rfind("item_", 0) == 0) return sprite;
    if (sprite.find("Jelly") != std::string::npos) return "jelly";
    if (sprite.find("Sugar") != std::string::npos) return "sugar";
    if (sprite.find("Solid") != std::string::npos) return "solid";
    // Leaving out the first letter lets both "Ingredient" and "ingredient" match.
    if (sprite.find("ngredient") != std::string::npos) return "ingredient";
    if (sprite.find("Thriving") != std::string::npos) return "moss";
    return "item_0";
}

// The names are those of the child nodes under "Boosts"; InitCtrl() passes over a booster whose
// node is not in the layout.
const std::pair<const char*, SSBoostType> kBoosts[] = {{"ExtraMoves", SSBoostType::ExtraMoves},
                                                       {"ExtraTime", SSBoostType::ExtraTime},
                                                       {"Bomb", SSBoostType::Bomb},
                                                       {"ExplodeArea", SSBoostType::ExplodeArea},
                                                       {"FreeMove", SSBoostType::FreeMove}};
}  // namespace

void Match3GameWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    txtLimitTitle = Util::GetChildControl<eng::Text>(root, "Root/TopPanel/Moves/bg/Text");
    txtLimit = Util::GetChildControl<eng::Text>(root, "Root/TopPanel/Moves/txtNum");
    txtGold = Util::GetChildControl<eng::Text>(root, "Root/TopPanel/Coin/Text");
    imgGold = Util::GetChildControl<eng::Image>(root, "Root/TopPanel/Coin/imgIcon");
    txtDiamond = Util::GetChildControl<eng::Text>(root, "Root/TopPanel/Diamond/Text");
    imgTime = Util::GetChildControl<eng::Image>(root, "Root/TopPanel/Time");
    txtTime = Util::GetChildControl<eng::Text>(root, "Root/TopPanel/Time/Text");
    txtLife = Util::GetChildControl<eng::Text>(root, "Root/TopPanel/Life/Text");
    btnExit = Util::GetChildControl<eng::Button>(root, "Root/BottomPanel/BottomPanel/BtnExit");
    btnTip = Util::GetChildControl<eng::Button>(root, "Root/BottomPanel/BottomPanel/BtnInfo");
    imgMask = Util::GetChildControl<eng::Image>(root, "Root/mask");
    finger = root->Find("Root/mask/Finger");
    txtLv = Util::GetChildControl<eng::Text>(root, "Root/TopPanel/txtLv");
    scoreFill = Util::GetChildControl<eng::Image>(root, "Root/TopPanel/Score/fill");
    for (int i = 1; i <= 3; ++i)
        scoreStars.push_back(Util::GetChildControl<eng::Image>(root, "Root/TopPanel/Score/star" + std::to_string(i)));
    // The list gets four slots even if a node is missing, so slot i stays paired with target i.
    // RefreshTargets() shows no more targets than there are slots.
    for (int i = 0; i < 4; ++i) {
        TargetSlot slot;
        slot.go = root->Find("Root/TopPanel/Targets/T" + std::to_string(i));
        slot.icon = Util::GetChildControl<eng::Image>(slot.go, "icon");
        slot.count = Util::GetChildControl<eng::Text>(slot.go, "txt");
        slot.check = slot.go ? slot.go->Find("check") : nullptr;
        slot.uncheck = slot.go ? slot.go->Find("uncheck") : nullptr;
        targets_.push_back(slot);
    }
    txtTargetDescription = Util::GetChildControl<eng::Text>(root, "Root/TopPanel/Targets/description");
    if (eng::GameObject* view = root->Find("Root/Board/View")) board = view->GetOrAddComponent<Match3BoardView>();
    // The overlay is a second board view placed in the mask. It is handed the main view, so that
    // one has to be looked up first.
    if (eng::GameObject* overlay = root->Find("Root/mask/Highlight"))
        overlay->GetOrAddComponent<Match3BoardView>()->SetTutorialOverlay(board);
    for (auto [name, type] : kBoosts)
        if (eng::GameObject* b = root->Find(std::string("Root/BottomPanel/BottomPanel/Boosts/") + name))
            boosts.AddIcon(BoostIcon(b, type));
    Util::SetActiveExpend(imgMask ? imgMask->gameObject() : nullptr, false);
    Util::SetActiveExpend(imgTime ? imgTime->gameObject() : nullptr, false);
}

// Binds the booster icons once. Without a level manager the flag stays false, so a later InitMsg()
// tries again.
void Match3GameWindow::BindBoosts() {
    LevelManager* lm = LM();
    if (!lm || boostsBound_) return;
    boostsBound_ = true;
    boosts.Bind(*lm);
    for (auto& icon : boosts.boostList) {
        // Copied so that the click handler holds the type itself and not a reference to the loop's
        // icon.
        SSBoostType type = icon.type;
        Util::AddListener(icon.button, [this, type] {
            SoundMgr::Instance().PlaySound("click");
            boosts.ActivateBoost(type);
        }, false);
    }
}

void Match3GameWindow::InitMsg() {
    // The id is kept because ClearMsg() needs it to remove this handler.
    if (LevelManager* lm = LM()) levelLoadedId_ = lm->OnLevelLoaded.Add([this] { OnLevelLoaded(); });
    BindBoosts();
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&Match3GameWindow::OnDiamondChange>(this));
    Send::RegisterMsg(SendType::AddEggMatchGold, BroadcastCallBack::Of<&Match3GameWindow::OnAddGold>(this));
    Send::RegisterMsg(SendType::ShowEggMatchInterCD, BroadcastCallBack::Of<&Match3GameWindow::OnInterCD>(this));
    Send::RegisterMsg(SendType::EggMatchChanceChange, BroadcastCallBack::Of<&Match3GameWindow::OnChanceChange>(this));
    Util::AddListener(btnExit, [this] { OnExitClick(); }, false);
    Util::AddListener(btnTip, [this] { OnTipClick(); }, false);
    // Messages report changes only, so the current values are drawn once by hand.
    RefreshGold();
    RefreshDiamond();
    RefreshLife();
}

void Match3GameWindow::ClearMsg() {
    if (LevelManager* lm = LM()) lm->OnLevelLoaded.Remove(levelLoadedId_);
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&Match3GameWindow::OnDiamondChange>(this));
    Send::UnregisterMsg(SendType::AddEggMatchGold, BroadcastCallBack::Of<&Match3GameWindow::OnAddGold>(this));
    Send::UnregisterMsg(SendType::ShowEggMatchInterCD, BroadcastCallBack::Of<&Match3GameWindow::OnInterCD>(this));
    Send::UnregisterMsg(SendType::EggMatchChanceChange, BroadcastCallBack::Of<&Match3GameWindow::OnChanceChange>(this));
    Util::RemoveListener(btnExit);
    Util::RemoveListener(btnTip);
}

void Match3GameWindow::OnLevelLoaded() {
    LevelManager* lm = LM();
    // The label is one above PassLevel(): a value of 4 shows "Level 5".
    if (txtLv) txtLv->SetText("Level " + std::to_string(EggMatchCtrl::Instance().PassLevel() + 1));
    bool time = lm && lm->levelData && lm->levelData->limitType == SSLIMIT::TIME;
    if (txtLimitTitle) Util::SetText(txtLimitTitle, time ? "TIME" : "MOVES");
    Util::SetActiveExpend(imgTime ? imgTime->gameObject() : nullptr, false);
    RefreshGold();
    RefreshDiamond();
    RefreshLife();
    SetTargets();
}

void Match3GameWindow::RefreshGold() {
    if (txtGold) txtGold->SetText(AcNumMgr::ACNum(EggMatchCtrl::Instance().gainGold, false, 3));
}

void Match3GameWindow::RefreshDiamond() {
    if (txtDiamond) txtDiamond->SetText(AcNumMgr::ACNum(CurrencyMgr::Instance().m_diamond, false, 3));
}

void Match3GameWindow::RefreshLife() {
    if (txtLife) txtLife->SetText(std::to_string(EggMatchCtrl::Instance().MatchChance()));
}

void Match3GameWindow::OnDiamondChange(const Payload&) { RefreshDiamond(); }
void Match3GameWindow::OnChanceChange(const Payload&) { RefreshLife(); }

// The payload carries the amount first and the starting point second. The gold is not added at
// once: the fly effect's callback adds each share it is given and redraws the total, so the label
// grows along with the effect.
void Match3GameWindow::OnAddGold(const Payload& payload) {
    double amount = PayloadValue<double>(payload, 0, "AddEggMatchGold", 0.0);
    eng::Vec3 start = PayloadValue<eng::Vec3>(payload, 1, "AddEggMatchGold", eng::Vec3(0));
    // Without the coin icon or the board view, the coins fly to the origin of the canvas space.
    glm::vec2 end{0, 0};
    if (imgGold && board) {
        // The coin icon's place in the fly-coin space, through the board view's mapping of screen points.
        end = Match3BoardView::NodeToCanvas(*imgGold->gameObject());
    }
    GainCoinCtrl::Instance().ShowFlyEffect(amount, start, eng::Vec3(end, 0), 10, "coin_02", [this](double share) {
        EggMatchCtrl::Instance().AddGain(share);
        RefreshGold();
    });
    RefreshGold();
}

void Match3GameWindow::OnInterCD(const Payload& payload) {
    // Starts the count from zero, so time left over from an earlier countdown does not shorten
    // this one.
    curTime = 0;
    Util::SetActiveExpend(imgTime ? imgTime->gameObject() : nullptr, PayloadValue<bool>(payload, 0, "ShowEggMatchInterCD", false));
}

int Match3GameWindow::CountdownLabel(float seconds) {
    // Rounds to the nearest whole second. In the default rounding mode halves go to the even
    // number, so 2.5 seconds left show 2 and 1.5 also show 2.
    return static_cast<int>(std::nearbyint(interTime - seconds));
}

void Match3GameWindow::Update() {
    // The timer picture doubles as the running flag: the countdown advances only while it is
    // active.
    if (imgTime && imgTime->gameObject()->activeSelf()) {
        curTime += eng::Runtime::Current().clock().deltaTime();
        imgTime->SetFillAmount(curTime / interTime);
        if (txtTime) txtTime->SetText(std::to_string(CountdownLabel(curTime)));
        if (curTime >= interTime) {
            curTime = 0;
            // Hiding the picture ends the countdown, so ShowInter() is called once and not again
            // on the next frame.
            Util::SetActiveExpend(imgTime->gameObject(), false);
            EggMatchCtrl::Instance().ShowInter();
        }
    }
    RefreshLimit();
    RefreshTargets();
    RefreshScore();
    PlaceTargetIcons();
}

void Match3GameWindow::RefreshLimit() {
    LevelManager* lm = LM();
    if (!txtLimit || !lm || !lm->levelData) return;
    // A limit below zero is shown as 0.
    int limit = std::max(0, lm->levelData->limit);
    if (lm->levelData->limitType == SSLIMIT::TIME) {
        char buf[16];
        // Seconds are padded to two digits, so 125 reads "2:05" and 60 reads "1:00".
        std::snprintf(buf, sizeof buf, "%d:%02d", limit / 60, limit % 60);
        txtLimit->SetText(buf);
    } else {
        txtLimit->SetText(std::to_string(limit));
    }
}

// Picks the targets to show for the current level data. The old list is cleared before the early
// return, so without a level the row is empty.
void Match3GameWindow::SetTargets() {
    LevelManager* lm = LM();
    shownTargets_.clear();
    // Remembers which data object the row was built from; RefreshTargets() compares this pointer
    // to notice a new level.
    targetsOf_ = lm ? lm->levelData.get() : nullptr;
    if (!targetsOf_) return;
    // The goal line of the first target that is not a score; a level of scores alone shows it blank.
    const TargetContainer* first = lm->levelData->GetFirstTarget(true);
    if (txtTargetDescription) txtTargetDescription->SetText(first ? first->GetDescription() : std::string());
    // Fewest first, as the counters stand when the level is loaded.
    for (TargetCounter* c : lm->levelData->GetTargetContainersForUI())
        for (auto& owned : lm->levelData->TargetCounters)
            if (owned.get() == c) shownTargets_.push_back(owned);
}

void Match3GameWindow::RefreshTargets() {
    LevelManager* lm = LM();
    // Waiting for levelLoaded avoids picking targets from data that is still being loaded.
    if (lm && lm->levelLoaded && lm->levelData.get() != targetsOf_) SetTargets();  // opened on a loaded level
    bool lost = lm && lm->gameStatus == SSGameState::GameOver;
    for (size_t i = 0; i < targets_.size(); ++i) {
        TargetSlot& slot = targets_[i];
        bool shown = i < shownTargets_.size();
        Util::SetActiveExpend(slot.go, shown);
        if (!shown) continue;
        TargetCounter& counter = *shownTargets_[i];
        // Collecting more than was asked would go below zero; the clamp makes that read as 0 and
        // count as done.
        int left = std::max(0, counter.GetCount(true));
        if (slot.count) slot.count->SetText(std::to_string(left));
        // One of three marks is shown. With 0 left it is the check; with 3 left it is the number
        // during play, and the uncheck mark once the game is over.
        Util::SetActiveExpend(slot.check, left == 0);
        Util::SetActiveExpend(slot.uncheck, left > 0 && lost);
        Util::SetActiveExpend(slot.count ? slot.count->gameObject() : nullptr, left > 0 && !lost);
        if (slot.icon) Util::SetSprite(slot.icon, TargetSprite(counter.extraObject), "Match3", false);
    }
}

// Tells LevelManager where each target icon lies in board coordinates. An icon's centre goes from
// its own space to pixels, from pixels to the view's local units, and from there to the board.
void Match3GameWindow::PlaceTargetIcons() {
    LevelManager* lm = LM();
    if (!board || !lm) return;
    // Cleared before the later early returns, so positions from an earlier frame or level do not
    // linger.
    lm->targetIcons.clear();
    auto* view = board->gameObject()->GetComponent<eng::RectTransform>();
    if (!view) return;
    // LocalToWorld() depends on the view's current fit, which must be up to date before it is
    // used.
    board->LayoutNow();
    glm::mat4 toView = glm::inverse(eng::UISystem::ToPixels(*board->gameObject()));
    for (size_t i = 0; i < targets_.size() && i < shownTargets_.size(); ++i) {
        eng::Image* icon = targets_[i].icon;
        auto* rt = icon ? icon->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
        if (!rt) continue;
        // The 1 in the last component makes the matrix apply its translation to the point.
        glm::vec4 px = eng::UISystem::ToPixels(*icon->gameObject()) * glm::vec4(rt->rect().center(), 0, 1);
        lm->targetIcons.push_back({shownTargets_[i]->extraObject, board->LocalToWorld(glm::vec2(toView * px))});
    }
}

void Match3GameWindow::RefreshScore() {
    LevelManager* lm = LM();
    if (!lm || !lm->levelData || !scoreFill) return;
    // The bar is full at the third star's score. The lower bound of 1 prevents a division by zero
    // when that score is 0.
    float top = static_cast<float>(std::max(1, lm->levelData->star3));
    // With star3 at 2000, a score of 500 fills a quarter, and anything above 2000 leaves the bar
    // full.
    scoreFill->SetFillAmount(std::clamp(lm->Score / top, 0.f, 1.f));
    for (size_t i = 0; i < scoreStars.size(); ++i)
        if (scoreStars[i]) scoreStars[i]->color = static_cast<int>(i) < lm->stars ? eng::Color::White() : eng::Color::Rgba8(90, 70, 50, 160);
}

void Match3GameWindow::ShowMask(bool show) {
    Util::SetActiveExpend(imgMask ? imgMask->gameObject() : nullptr, show);
    // The finger's tween loops without end, so it has to be stopped when the mask goes.
    if (!show) fingerTween_.Kill();
}

// Moves the finger over and over from a board position to a point 1.2 board units lower in y,
// taking one second each time.
void Match3GameWindow::ShowFinger(glm::vec2 world) {
    if (!finger || !board) return;
    auto* rt = finger->GetComponent<eng::RectTransform>();
    auto* boardRt = board->gameObject()->GetComponent<eng::RectTransform>();
    if (!rt || !boardRt) return;
    board->LayoutNow();
    // WorldToLocal() gives a point relative to the view, while the finger is placed relative to
    // its own parent. Adding the view's position bridges the two, which relies on both parents
    // lining up.
    glm::vec2 base = boardRt->anchoredPosition();
    glm::vec2 from = base + board->WorldToLocal(world);
    glm::vec2 to = base + board->WorldToLocal(world + glm::vec2(0, -1.2f));
    // The previous tween must go first, or two of them would write the finger's position at once.
    fingerTween_.Kill();
    rt->SetAnchoredPosition(from);
    fingerTween_ = eng::Tween::Value(0, 1, 1.f, [rt, from, to](float k) { rt->SetAnchoredPosition(from + (to - from) * k); })
                       .SetLoops(-1, eng::LoopType::Restart)
                       .SetLink(finger);
}

void Match3GameWindow::OnExitClick() {
    if (TavoAdMgr::Instance().inWatchAD()) return;
    LevelManager* lm = LM();
    // Without a level manager the state counts as Playing, so the exit button still works.
    SSGameState s = lm ? lm->gameStatus : SSGameState::Playing;
    // In these states the level is not in ordinary play, so the click is dropped without a sound.
    if (s == SSGameState::WaitStart || s == SSGameState::ChangeSubLevel || s == SSGameState::PreWinAnimations ||
        s == SSGameState::WaitForPopup)
        return;
    SoundMgr::Instance().PlaySound("click");
    // Leaving from here gives up the gold won so far: it is set to zero and never collected,
    // unlike closing the result window.
    EggMatchCtrl::Instance().gainGold = 0;
    EggMatchCtrl::Instance().StartMatch(false);
}

void Match3GameWindow::OnTipClick() {
    SoundMgr::Instance().PlaySound("click");
    WindowMgr::Instance().OpenWindow<Match3GameInfoWindow>();
}
