#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "economy/scene/ConveyorSkin.h"
#include "economy/scene/ProductView.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPoolKey.h"
#include "framework/refdata/AnimalType.h"

class FactoryView;
class FloorUnlockAnimProxy;
class MgrSkillFxProxy;
class FloorInfo;
class FloorUI;
class FxEarnProxy;

namespace eng {
class Animator;
class Image;
}

// The 3D view of one production floor: its conveyor, its animal, the products riding
// to the lower belt, the floating gains and its label.
class FloorView : public eng::Component {
public:
    // What a product's progress reads, side by side: a frame reads it for each riding product.
    eng::GameObject* animal = nullptr;
    eng::GameObject* startPoint = nullptr;
    eng::GameObject* targetPoint = nullptr;
    int productID = 0;
    bool canSpawnRandomEgg = false;

private:
    // The conveyor's ends in world space and the floor's world-to-local matrix, as made from
    // the world matrices of the floor and of both ends with these stamps; own says whether both
    // ends were the floor's own children then.
    struct ConveyorPath {
        uint64_t floorStamp = 0, startStamp = 0, targetStamp = 0;
        bool own = false;
        glm::vec3 start{0.0f}, along{0.0f};
        glm::mat4 toLocal{1.0f};
    };
    std::vector<ProductView*> productSlots_;  // productDic's views by their slot index
    ConveyorPath path_;

public:
    virtual void Init(FactoryView* view, FloorInfo* info, bool init);
    virtual void Refresh(bool init);
    virtual void Produce();
    virtual void HideAll();
    void ResetAll();

    void RefreshAnimal(bool init, bool change);
    void ShowStepModel(bool isInit);
    void PlayUpgradeFx();
    void PlayUnlockAnim(bool showNew);
    void ProductProgress(int index, float progress, bool isBigProduct) {
        if (!animal) return;
        ProductView* view = GetProductView(index);
        if (progress == 0) [[unlikely]] Born(*view);
        view->SetProgress(productID, progress, isBigProduct);
        // The next slot's product most often moves next.
        const size_t next = static_cast<size_t>(index) + 1;
        if (next < productSlots_.size() && productSlots_[next]) productSlots_[next]->Prefetch();
    }
    // The view of a conveyor slot, made on first need.
    ProductView* GetProductView(int index) {
        const size_t i = static_cast<size_t>(index);
        if (index >= 0 && i < productSlots_.size() && productSlots_[i]) return productSlots_[i];
        return MakeProductView(index);
    }
    // The pool key of this floor's product of that ID, found again only when the ID or the animal changes.
    ObjectPoolKey ProductKey(int productID);
    void ShowEarn(double gain);
    FxEarnProxy* GetFxEarn();
    void RecycleFxEarn(FxEarnProxy* fx) { fxWaitUsePool.push_back(fx); }
    void PlayFx(const std::string& fxName, glm::vec3 pos);
    glm::vec3 GetPathPos(float progress) const;
    // The same place in this floor's own space, the space of its products, from ends kept
    // while the floor's world matrix stands; false when an end is not the floor's own child.
    [[gnu::always_inline]] bool PathLocalPos(float progress, glm::vec3& local) {
        if (!startPoint || !targetPoint) return false;
        // A stamp changes with its world matrix, so a moved, turned or re-parented end or floor
        // makes the path again.
        const uint64_t floorStamp = transform().worldStamp();
        const uint64_t startStamp = startPoint->transform().worldStamp();
        const uint64_t targetStamp = targetPoint->transform().worldStamp();
        if (path_.floorStamp != floorStamp || path_.startStamp != startStamp || path_.targetStamp != targetStamp)
            [[unlikely]] {
            KeepPath(floorStamp, startStamp, targetStamp);
        }
        if (!path_.own) return false;
        // The values GetPathPos and SetPosition make, from the kept ends and matrix.
        const glm::vec3 world = path_.start + std::clamp(progress, 0.0f, 1.0f) * path_.along;
        local = glm::vec3(path_.toLocal * glm::vec4(world, 1.0f));
        return true;
    }
    void ShowReplaceClick(bool show);
    void RefreshConveyorSkin();
    // The rarity badge over an animal put on the floor by a rainbow egg.
    void RefreshRareBadge();

    FactoryView* factoryView = nullptr;
    int floorID = 0;
    FloorInfo* floorInfo = nullptr;
    FloorUI* floorUI = nullptr;
    eng::Animator* animFloor = nullptr;
    FloorUnlockAnimProxy* unlockFx = nullptr;
    MgrSkillFxProxy* psProductSpeed = nullptr;
    MgrSkillFxProxy* psConveyorSpeed = nullptr;
    std::map<int, std::unique_ptr<ProductView>> productDic;
    AnimalType animalType = AnimalType::Chicken;
    eng::GameObject* animalPoint = nullptr;
    bool isStepUp = false;
    eng::GameObject* curStepModel = nullptr;
    std::vector<eng::GameObject*> stepModelList;
    eng::GameObject* animEarn = nullptr;
    std::vector<FxEarnProxy*> fxEarnPool;
    std::vector<FxEarnProxy*> fxWaitUsePool;
    eng::GameObject* replaceClickTr = nullptr;
    ConveyorSkin conveyorMrList;
    float unlockAnimTime = 1;
    int curLv = 0;
    bool unlocking = false;
    eng::GameObject* rareBadge = nullptr;
    eng::Image* imgRare = nullptr;
    // The animal's clips: "Birth", "Jump" and the bool "Eating" (sheep floors drive their own).
    eng::Animator* animAnimal = nullptr;

private:
    [[gnu::noinline]] void KeepPath(uint64_t floorStamp, uint64_t startStamp, uint64_t targetStamp);
    // A product was made in that slot's view: the animal lays it, a rainbow egg if one is due.
    [[gnu::noinline]] void Born(ProductView& view);
    ProductView* MakeProductView(int index);
    void FindChildren();
    void FindBuildAnim(eng::GameObject* road);
    void ReleaseAnimal();
    void OnUnlockShown(bool showNew);
    bool hasInit_ = false;
    struct ProductKeyFound {
        AnimalType animal = AnimalType::Chicken;
        int productID = -1;
        ObjectPoolKey key;
    } productKey_;
};

// A riding product moved along its floor's own path, the common case, is placed here inline.
inline void ProductView::SetProgress(int productID, float progress, bool isBigProduct) {
    eng::GameObject* object = Live();
    glm::vec3 local;
    if (object && progress < 1 && object->parent() == floorView->gameObject() && floorView->PathLocalPos(progress, local))
        [[likely]] {
        object->transform().SetLocalPosition(local);
        return;
    }
    Progress(productID, progress, isBigProduct);
}
