/*
 * Moves one product object along a floor's conveyor: Progress takes it from the pool when the slot
 * has none, places it, and at progress 1 reports it to FactoryView::RecycleProduct and empties the
 * slot. go holds the object weakly, with object_ and riding_ as raw copies for quick reads;
 * HideAll clears them together. A view with a random egg also registers in RandomEggMgr, and
 * ReleaseEgg undoes that and removes the finger.
 */
#include "economy/scene/ProductView.h"

#include "economy/scene/FactoryCtrl.h"
#include "economy/scene/FactoryView.h"
#include "economy/scene/FinishedProductView.h"
#include "economy/scene/FloorView.h"
#include "engine/scene/Prefab.h"
#include "economy/scene/RandomEggFinger.h"
#include "framework/pool/ObjectPool.h"
#include "live/randomegg/RandomEggMgr.h"

eng::GameObject* ProductView::Create(int productID, bool isBigProduct) {
    ObjectPool& pool = ObjectPool::Instance();
    ObjectPoolKey key = isRandomEgg ? pool.KeyOf("Product", "RandomEgg") : floorView->ProductKey(productID);
    eng::GameObject* object = pool.Get(key, floorView->gameObject());
    // A missing template leaves the slot empty; nothing is stored for a later clean-up.
    if (!object) return nullptr;
    go = object->shared_from_this();
    object_ = object;
    riding_ = &object->transform();
    if (isRandomEgg) {
        // HideAll sets layer 0 again, so the pooled object doesn't carry the egg's layer into its
        // next use.
        object->layer = eng::Prefab::LayerFromName("Ray");
        RandomEggMgr::Instance().randomEgg = this;
        if (!RandomEggMgr::Instance().RandomEggGuideComplete()) finger = RandomEggFinger::Attach(object);
    }
    model = object->childCount() > 0 ? object->GetChild(0) : nullptr;
    ProductViewType type = FactoryCtrl::GetProductViewType(floorView->animalType);
    bool turned = floorView->animalType == AnimalType::Chicken && type == ProductViewType::Egg;
    // Written in both cases, so a reused object can't keep an earlier turn.
    object->transform().SetLocalEulerAngles(turned ? glm::vec3(0, 180, 0) : glm::vec3(0.0f));
    if (auto* finished = object->GetComponent<FinishedProductView>()) finished->SetEnabled(false);
    // Kinematic keeps physics forces off the body while Place sets its position.
    if (auto* body = object->GetComponent<eng::Rigidbody>()) body->isKinematic = true;
    if (model) {
        // The factors multiply: a big random egg in a wool slot grows to 0.9 * 1.5 * 2 = 2.7, from
        // 0 within 0.5 s.
        float size = type == ProductViewType::Wool ? 0.9f : 1.0f;
        if (isBigProduct) size *= 1.5f;
        if (isRandomEgg) size *= 2.0f;
        model->transform().SetLocalScale(glm::vec3(0.0f));
        eng::Tween::Scale(model->transform(), size, 0.5f).SetLink(model);
    }
    return object;
}

void ProductView::Place(eng::GameObject& object, float progress) {
    glm::vec3 local;
    // A local path position fits only a direct child of the floor; for another parent, or when
    // PathLocalPos gives none, the world position is used.
    if (object.parent() == floorView->gameObject() && floorView->PathLocalPos(progress, local)) {
        object.transform().SetLocalPosition(local);
        return;
    }
    object.transform().SetPosition(floorView->GetPathPos(progress));
}

void ProductView::Progress(int productID, float progress, bool isBigProduct) {
    eng::GameObject* object = Live();
    // Live() is also null for a destroyed object, so such a slot is filled again here.
    if (!object) object = Create(productID, isBigProduct);
    if (!object) return;
    Place(*object, progress);
    if (progress < 1) return;
    // Must come before HideAll, which drops the object and clears isRandomEgg.
    floorView->factoryView->RecycleProduct(floorView->ProductKey(productID), object->transform().position(), isBigProduct,
                                           isRandomEgg);
    // The egg rolls on as a landed product: its turn goes on.
    ReleaseEgg(false);
    // RandomEggMgr no longer points here, so the ReleaseEgg(true) inside HideAll returns early and
    // doesn't set the 20 s wait.
    HideAll();
}

void ProductView::ReleaseEgg(bool lost) {
    RandomEggFinger::Detach(finger);
    RandomEggMgr& eggs = RandomEggMgr::Instance();
    if (eggs.randomEgg != this) return;
    eggs.randomEgg = nullptr;
    // Cleared off the conveyor untapped (a reset or a hidden view): the next egg is due 20 s later.
    if (lost) eggs.ResetRandomEggTime(20);
}

void ProductView::HideAll() {
    // Locked before the fields are cleared, so the object stays alive until it has been handed to
    // the pool.
    auto object = go.lock();
    go.reset();
    object_ = nullptr;
    riding_ = nullptr;
    model = nullptr;
    if (!object || object->destroyed()) return;
    if (isRandomEgg) {
        ReleaseEgg(true);
        object->layer = 0;
        isRandomEgg = false;
    }
    ObjectPool::Instance().Recycle(object.get(), true);
}
