#include "minigames/eggshot/EggShotLevelModelView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/RefEggShotLevel.h"
#include "framework/sound/SoundMgr.h"
#include "minigames/eggshot/EggShotMgr.h"
#include "minigames/eggshot/FarmEggShotLevelWindow.h"

void EggShotLevelModelView::Init() {
    if (modelTr) return;
    eng::GameObject* root = gameObject();
    modelTr = root->Find("model");
    chickenParent = root->Find("Chicken");
    flagTr = root->Find("flag");
    battleTr = root->Find("uiBattle/Canvas/Battle");
    btnBattle = root->Find("uiBattle/Canvas/Battle/btnBattle");
    levelTr = root->Find("uiBattle/Canvas/Level");
    bossTr = root->Find("uiBattle/Canvas/Boss");
}

void EggShotLevelModelView::SetData(int lv) {
    level = lv;
    int next = EggShotMgr::Instance().Lv() + 1;
    bool boss = EggShotMgr::IsBoss(lv);
    ObjectPool& pool = ObjectPool::Instance();
    if (boss && lv >= next) {
        RefEggShotLevel* row = RefEggShotLevel::GetRef(lv);
        std::vector<int> team = row ? row->GetEnemyTeam() : std::vector<int>{};
        if (!bossModelTr && !team.empty()) {
            bossModelTr = pool.Get("Chicken", "Chicken_" + std::to_string(team.front()), gameObject());
        }
        if (bossModelTr) {
            bossModelTr->transform().localPosition = modelTr ? modelTr->transform().localPosition : glm::vec3(0);
            bossModelTr->transform().SetLocalEulerAngles({0, 180, 0});
            bossModelTr->transform().localScale = glm::vec3(3);
            bossModelTr->SetActive(true);
        }
        if (!fxBoss) fxBoss = pool.Get("Particle", "fx_SelectBoss", modelTr ? modelTr : gameObject());
        if (fxBoss) {
            fxBoss->transform().localPosition = glm::vec3(0);
            fxBoss->transform().SetLocalEulerAngles({-90, 0, 0});
            fxBoss->SetActive(true);
        }
    } else {
        ReturnBoss();
    }
    if (modelTr) modelTr->SetActive(lv >= next && !boss);
    if (flagTr) flagTr->SetActive(lv < next);
    if (battleTr) battleTr->SetActive(lv == next);
    if (levelTr) levelTr->SetActive(lv != next);
    if (bossTr) bossTr->SetActive(boss);
    gameObject()->SetActive(true);
}

void EggShotLevelModelView::ReturnBoss() {
    ObjectPool& pool = ObjectPool::Instance();
    if (bossModelTr) {
        bossModelTr->transform().localScale = glm::vec3(1);
        pool.Recycle(bossModelTr);
        bossModelTr = nullptr;
    }
    if (fxBoss) {
        pool.Recycle(fxBoss);
        fxBoss = nullptr;
    }
}

void EggShotLevelModelView::ClearData() {
    ReturnBoss();
    ObjectPool::Instance().Recycle(gameObject());
}

void EggShotLevelModelView::OnBattleClick() const {
    SoundMgr::Instance().PlaySound("click");
    if (level == EggShotMgr::Instance().Lv() + 1) FarmEggShotLevelWindow::OpenWindow(level);
}
