#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/SceneSingleton.h"

namespace eng {
class Animator;
class Button;
class Camera;
class GameObject;
class Text;
}  // namespace eng
class EggRecycleProxy;

namespace GoldEggFactory {

class GoldEggFloorInfo;
class GoldEggFloorView;
class GoldEggProductView;

// The golden-egg factory's 3D scene: built on first entry and kept; the machine's floors lay
// and carry eggs as the model reports them, coins slide down the belt into the collector, whose
// counter the collect button pays into the wallet.
class GoldEggFactoryCtrl : public SceneSingleton<GoldEggFactoryCtrl> {
public:
    // Far from the factory and the other side scenes, so rays, triggers and bodies never meet.
    static constexpr float kSceneX = -400.0f;

    GoldEggFactoryCtrl();
    ~GoldEggFactoryCtrl() override;

    void Show(bool start);
    void RefreshFloor(bool init);
    void RefreshRoll(bool init);
    void RefreshUI();
    void RefreshCollect();
    void OnUnlockClick();
    void OnCollectClick();
    void ProductFinish(eng::GameObject* go, double gain);
    void RecycleProductGo(eng::GameObject* go);
    void Clear() { ClearMsg(); }

    eng::Camera* Camera() const { return m_camera; }
    float RandomUnit() const;
    // The coin's tip when it leaves a conveyor, in [-5, 5] degrees.
    float RandomTilt() const { return RandomUnit() * 10.0f - 5.0f; }
    int FlyCoinCount() const;

    eng::GameObject* factoryGo = nullptr;
    eng::Camera* m_camera = nullptr;
    eng::GameObject* FloorParent = nullptr;
    std::map<int, std::unique_ptr<GoldEggFloorView>> floorDic;
    EggRecycleProxy* eggRecycle = nullptr;
    GoldEggFloorInfo* lastFloor = nullptr;
    eng::GameObject* unlockUI = nullptr;
    eng::Button* btnUnlock = nullptr;
    eng::Text* txtUnlock = nullptr;
    eng::Animator* animCollect = nullptr;
    eng::Button* btnCollect = nullptr;
    eng::Text* txtCollect = nullptr;
    double curCoin = 0;
    std::vector<eng::GameObject*> rollList;
    std::vector<std::unique_ptr<GoldEggProductView>> productPool;
    std::map<std::string, std::vector<std::unique_ptr<GoldEggProductView>>> inUseDic;

protected:
    void Update() override;
    void OnDestroy() override { ClearMsg(); }

private:
    void Build();
    void BuildUnlockPanel();
    void BuildCollectPanel(eng::GameObject* anchor);
    void ResetScene();
    void InitMsg();
    void ClearMsg();
    void GEFProductProgress(const Payload& payload);
    void GEFFloorUnlock(const Payload&);
    void GEFCoinChange(const Payload&) {}
    void PlayFxAbove(const std::string& name, eng::GameObject* anchor, float scale);

    bool subscribed_ = false;
    std::vector<bool> rollShown_;
};

}  // namespace GoldEggFactory
