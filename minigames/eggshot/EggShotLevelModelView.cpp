/*
 * Turns a pooled map marker into the sign of one level by comparing that level with the next one
 * to fight, EggShotMgr's Lv() + 1. Init has to come first, because it looks up the marker's parts
 * and builds the signs that SetData then switches on and off. On an unbeaten boss level SetData
 * also borrows a chicken and a glow from the pool. ClearData gives those back and then returns the
 * marker itself, so the same object can later serve another level.
 */
#include "minigames/eggshot/EggShotLevelModelView.h"

#include <string>

#include "economy/scene/SceneLabel.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/RefEggShotLevel.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "minigames/eggshot/EggShotMgr.h"
#include "minigames/eggshot/FarmEggShotLevelWindow.h"

// A recycled marker may still carry this component, so Init can run on it again. A modelTr already
// found ends the call early, which keeps the signs and the button listener from being built twice.
void EggShotLevelModelView::Init(eng::Camera* camera) {
    if (modelTr) return;
    eng::GameObject* root = gameObject();
    modelTr = root->Find("model");
    chickenParent = root->Find("Chicken");
    flagTr = root->Find("flag");
    battleTr = root->Find("uiBattle/Canvas/Battle");
    btnBattle = root->Find("uiBattle/Canvas/Battle/btnBattle");
    levelTr = root->Find("uiBattle/Canvas/Level");
    bossTr = root->Find("uiBattle/Canvas/Boss");
    BuildSigns(camera);
}

// The signs hang under the marker on screen, on an anchor just in front of it.
void EggShotLevelModelView::BuildSigns(eng::Camera* camera) {
    auto* anchor = eng::GameObject::Create("signs", gameObject());
    anchor->transform().SetLocalPosition({0, 0, -1.6f});
    auto* label = anchor->AddComponent<SceneLabel>();
    label->camera = camera;
    eng::GameObject* canvas = label->Build("EggShotLevel", {220, 150});
    levelUI = SceneWidgets::Node(canvas, "Level", {0, -20}, {170, 56});
    SceneWidgets::CreamPanel(levelUI, "bg", {0, 0}, {170, 56});
    txtLv = SceneWidgets::Label(levelUI, "level", {0, 0}, {150, 44}, 28, SceneWidgets::kInk);
    // Shares its position with levelUI; SetData shows just one of the two at a time.
    battleUI = SceneWidgets::Node(canvas, "Battle", {0, -20}, {220, 120});
    SceneWidgets::CreamPanel(battleUI, "bg", {0, 22}, {170, 52});
    txtBattleLv = SceneWidgets::Label(battleUI, "level", {0, 22}, {150, 40}, 26, SceneWidgets::kInk);
    eng::Button* button = SceneWidgets::SpriteButton(battleUI, "btnBattle", {0, -30}, {200, 72}, "btn_green", {}, 32);
    Util::SetText(SceneWidgets::ButtonText(button), "Battle");
    Util::AddListener(button, [this] { OnBattleClick(); }, true);
    bossUI = SceneWidgets::Node(canvas, "Boss", {0, 48}, {120, 44});
    SceneWidgets::Sprite(bossUI, "bg", {0, 0}, {120, 44}, "btn_red", true);
    Util::SetText(SceneWidgets::Label(bossUI, "txt", {0, 2}, {110, 36}, 26, "#FFFFFF"), "Boss");
}

// With 4 levels beaten, next is 5: level 3 shows the flag, level 5 the battle button, the boss and
// the badge, and level 7 the plain model with its level sign. While Lv() is still -1, next is 0,
// so level 1 counts as a level to come and gets no battle button.
void EggShotLevelModelView::SetData(int lv) {
    level = lv;
    int next = EggShotMgr::Instance().Lv() + 1;
    bool boss = EggShotMgr::IsBoss(lv);
    ObjectPool& pool = ObjectPool::Instance();
    if (boss && lv >= next) {
        RefEggShotLevel* row = RefEggShotLevel::GetRef(lv);
        std::vector<int> team = row ? row->GetEnemyTeam() : std::vector<int>{};
        // A boss already held is kept, so a repeated call takes no second one from the pool. The
        // kept model does not depend on lv, so ClearData must come between two different boss
        // levels. The front id is used because EggShotMgr::GetEnemyTeam puts the boss first.
        if (!bossModelTr && !team.empty()) {
            bossModelTr = pool.Get("Chicken", "Chicken_" + std::to_string(team.front()), gameObject());
        }
        if (bossModelTr) {
            bossModelTr->transform().SetLocalPosition(modelTr ? modelTr->transform().localPosition() : glm::vec3(0));
            bossModelTr->transform().SetLocalEulerAngles({0, 180, 0});
            bossModelTr->transform().SetLocalScale(glm::vec3(3));
            bossModelTr->SetActive(true);
        }
        // The model hides on boss levels: the glow stands in its place on the marker itself.
        if (!fxBoss) fxBoss = pool.Get("Particle", "fx_SelectBoss", gameObject());
        if (fxBoss) {
            fxBoss->transform().SetLocalPosition(modelTr ? modelTr->transform().localPosition() : glm::vec3(0));
            fxBoss->transform().SetLocalEulerAngles({-90, 0, 0});
            fxBoss->SetActive(true);
        }
    } else {
        // A boss level that has since been beaten comes here too and gives its boss and glow back.
        ReturnBoss();
    }
    if (modelTr) modelTr->SetActive(lv >= next && !boss);
    if (flagTr) flagTr->SetActive(lv < next);
    if (battleTr) battleTr->SetActive(lv == next);
    if (levelTr) levelTr->SetActive(lv != next);
    if (bossTr) bossTr->SetActive(boss);
    if (battleUI) battleUI->SetActive(lv == next);
    if (levelUI) levelUI->SetActive(lv != next);
    if (bossUI) bossUI->SetActive(boss);
    Util::SetText(txtLv, "Level {0}", {lv});
    Util::SetText(txtBattleLv, "Level {0}", {lv});
    gameObject()->SetActive(true);
}

// Both pointers are cleared after recycling, so a second call does nothing and no object enters
// the pool twice.
void EggShotLevelModelView::ReturnBoss() {
    ObjectPool& pool = ObjectPool::Instance();
    if (bossModelTr) {
        // Undoes the threefold scale from SetData, since the pool may hand this chicken to another
        // user.
        bossModelTr->transform().SetLocalScale(glm::vec3(1));
        pool.Recycle(bossModelTr);
        bossModelTr = nullptr;
    }
    if (fxBoss) {
        pool.Recycle(fxBoss);
        fxBoss = nullptr;
    }
}

void EggShotLevelModelView::ClearData() {
    // The boss and the glow are children of the marker, so they must leave before it does or they
    // would go into the pool with it.
    ReturnBoss();
    ObjectPool::Instance().Recycle(gameObject());
}

void EggShotLevelModelView::OnBattleClick() const {
    SoundMgr::Instance().PlaySound("click");
    // Compared again at the click, because the levels beaten may have changed since SetData drew
    // the button.
    if (level == EggShotMgr::Instance().Lv() + 1) FarmEggShotLevelWindow::OpenWindow(level);
}
