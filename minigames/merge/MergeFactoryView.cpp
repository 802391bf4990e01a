/*
 * Shows the factory's open lines, rolls the finished eggs and packs them into the carton.
 * GetFloorView creates a line's view on demand and keeps it in floorViews until Reset. A finished
 * egg is held by a ProductView that moves between productPool and inUseDic, where it is filed
 * under the egg's name or, once packed, under "carton". ProductFinish files an egg, Update rolls
 * it, and RecycleAction packs or recycles it when the bin reports it; BaleCarton returns a full
 * carton's views to the pool.
 */
#include "minigames/merge/MergeFactoryView.h"

#include "economy/scene/EggRecycleProxy.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/merge/MergeFactoryInfo.h"
#include "minigames/merge/MergeFactoryUI.h"
#include "minigames/merge/MergeFloorView.h"

namespace MergeGame {

glm::vec3 FactoryView::FloorPosition(int floorID) {
    glm::vec3 pos(0, 0, floorHeight * static_cast<float>(floorID));
    if (floorID > 5) pos += glm::vec3(0, 0.6f, 1.75f);
    return pos;
}

void FactoryView::Init(FactoryInfo* info) {
    factoryInfo = info;
    eng::GameObject* self = gameObject();
    // The nodes are looked up once; a second pass would add every egg place to boxEggList again
    // and double its size.
    if (!built_) {
        built_ = true;
        floors_ = self->Find("Floors");
        if (eng::GameObject* ui = self->Find("FactoryUI")) {
            ui->SetActive(true);
            factoryUI = ui->GetOrAddComponent<FactoryUI>();
            factoryUI->InitView(this);
        }
        if (eng::GameObject* bin = self->Find("Recycle")) {
            eggRecycle = bin->GetOrAddComponent<EggRecycleProxy>();
            eggRecycle->recycleAction = [this](eng::GameObject* egg) { RecycleAction(egg); };
        }
        baseBox = self->Find("states/EggBox/carton");
        if (eng::GameObject* places = self->Find("states/EggBox/carton/EggPoint")) {
            for (int i = 0; i < places->childCount(); ++i) boxEggList.push_back(places->GetChild(i));
        }
    }
    animBaseBox = baseBox ? baseBox->GetComponent<eng::Animator>() : nullptr;
    RefreshFloor(true);
}

void FactoryView::RefreshFloor(bool init) {
    if (factoryUI) factoryUI->RefreshUI();
    if (!factoryInfo) return;
    for (auto& [id, floor] : factoryInfo->floorDic) {
        if (floor->Lv() <= 0) break;
        if (FloorView* view = GetFloorView(id, floor.get(), init)) view->Refresh();
    }
}

FloorView* FactoryView::GetFloorView(int floorID, FloorInfo* info, bool init) {
    // A known line returns its view as it stands and ignores info and init, so showing other data
    // needs Reset first.
    if (auto it = floorViews.find(floorID); it != floorViews.end()) return it->second;
    if (!info && factoryInfo) info = factoryInfo->GetFloorInfo(floorID);
    if (!info || info->Lv() <= 0 || !floors_) return nullptr;
    eng::GameObject* object = ObjectPool::Instance().Get("MergeGame/Floor", "Floor_Merge", floors_);
    if (!object) return nullptr;
    object->transform().SetLocalPosition(FloorPosition(floorID));
    auto* view = object->GetOrAddComponent<FloorView>();
    floorViews[floorID] = view;
    view->Init(this, info, init);
    return view;
}

FloorView* FactoryView::GetFloorView(eng::GameObject* object) const {
    // Compares the line's root object itself, so a ray from CameraView has to hit that object and
    // not a child of it.
    for (const auto& [id, view] : floorViews) {
        if (view->gameObject() == object) return view;
    }
    return nullptr;
}

void FactoryView::RefreshUI() {
    if (factoryUI) factoryUI->RefreshUI();
    for (auto& [id, view] : floorViews) view->RefreshUI();
}

void FactoryView::RefreshAnimal(bool showFx) {
    for (auto& [id, view] : floorViews) view->RefreshAnimal(false, showFx);
}

std::unique_ptr<ProductView> FactoryView::TakeFinished(eng::GameObject* egg) {
    // The list is found by the egg's name, so the name must stay the same from ProductFinish to
    // here. The caller becomes the owner of the view; null means the egg isn't filed under its
    // name.
    auto& list = inUseDic[egg->name()];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->go != egg) continue;
        std::unique_ptr<ProductView> view = std::move(*it);
        list.erase(it);
        return view;
    }
    return nullptr;
}

void FactoryView::ProductFinish(eng::GameObject* egg) {
    std::unique_ptr<ProductView> view;
    if (!productPool.empty()) {
        view = std::move(productPool.back());
        productPool.pop_back();
    } else {
        view = std::make_unique<ProductView>();
    }
    view->SetFinish(egg);
    inUseDic[egg->name()].push_back(std::move(view));
}

void FactoryView::Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    if (curBoxEggTime > 0) curBoxEggTime -= dt;
    for (auto& [name, list] : inUseDic) {
        for (auto& view : list) view->Roll();
    }
}

void FactoryView::RecycleProductGo(eng::GameObject* egg) {
    std::unique_ptr<ProductView> view = TakeFinished(egg);
    if (!view) {
        ObjectPool::Instance().Recycle(egg, true);
        return;
    }
    view->HideAll();
    productPool.push_back(std::move(view));
}

void FactoryView::RecycleAction(eng::GameObject* egg) {
    if (animBaseBox) animBaseBox->SetTrigger("Collect");
    if (curBoxEggTime > 0 || boxEggList.empty()) {
        RecycleProductGo(egg);
        return;
    }
    // One egg per interval goes into the carton and those arriving sooner are recycled. With 12
    // places the interval is a twelfth of boxShowTime, so filling takes roughly boxShowTime at the
    // fastest.
    curBoxEggTime = boxShowTime / static_cast<float>(boxEggList.size());
    ++eggCount;
    eng::GameObject* place = nullptr;
    for (eng::GameObject* p : boxEggList) {
        if (p->childCount() == 0) {
            place = p;
            break;
        }
    }
    std::unique_ptr<ProductView> view = TakeFinished(egg);
    if (!place || !view) {
        // TakeFinished has already taken the view out, so it is filed again for RecycleProductGo
        // to find; otherwise the egg would go back without its view.
        if (view) inUseDic[egg->name()].push_back(std::move(view));
        RecycleProductGo(egg);
        return;
    }
    // Update still calls Roll on packed eggs, so the tween, the run flag and the physics are all
    // stopped before the egg is fixed to its place.
    view->tweener.Kill();
    view->run = false;
    if (view->m_rig) {
        view->m_rig->isKinematic = true;
        view->m_rig->velocity = glm::vec3(0.0f);
    }
    egg->SetParent(place, false);
    egg->transform().SetLocalPosition(glm::vec3(0.0f));
    egg->transform().SetLocalScale(glm::vec3(1.0f));
    inUseDic["carton"].push_back(std::move(view));
    if (eggCount >= static_cast<int>(boxEggList.size())) BaleCarton();
}

// The full carton closes and flies off; the empty one grows in its place.
void FactoryView::BaleCarton() {
    eggCount = 0;
    for (auto& view : inUseDic["carton"]) {
        view->HideAll();
        productPool.push_back(std::move(view));
    }
    // The moves leave null pointers in the list, which Update would call Roll on, so they are
    // dropped at once.
    inUseDic["carton"].clear();
    if (!baseBox) return;
    eng::GameObject* box = ObjectPool::Instance().Get("Box", "carton", baseBox->parent());
    if (box) {
        box->transform().SetLocalPosition(baseBox->transform().localPosition());
        box->transform().SetLocalScale(baseBox->transform().localScale());
        if (auto* anim = box->GetComponent<eng::Animator>()) anim->SetTrigger("Close");
        glm::vec3 to = box->transform().position() + glm::vec3(0, 2, -2.5f);
        eng::Tween::Rotate(box->transform(), glm::vec3(0.0f), 0.5f).SetLink(box);
        // The weak pointer lets the callback do nothing if the box was destroyed during its
        // flight.
        std::weak_ptr<eng::GameObject> weak = box->shared_from_this();
        eng::Tween::Move(box->transform(), to, 0.5f).SetLink(box).OnComplete([weak] {
            if (auto object = weak.lock()) ObjectPool::Instance().Recycle(object.get(), true);
        });
    }
    glm::vec3 size = baseBox->transform().localScale();
    baseBox->transform().SetLocalScale(glm::vec3(0.0f));
    eng::Tween::Scale(baseBox->transform(), size, 0.25f).SetLink(this);
}

void FactoryView::HideAll() {
    eggCount = 0;
    for (auto& [id, view] : floorViews) view->HideAll();
    for (auto& [name, list] : inUseDic) {
        for (auto& view : list) {
            view->HideAll();
            productPool.push_back(std::move(view));
        }
    }
    // Clears the emptied pointers and the name keys together, so the next egg starts a new list.
    inUseDic.clear();
}

void FactoryView::Reset() {
    // HideAll walks floorViews, so it has to run before the objects are recycled and the map is
    // cleared. Afterwards GetFloorView sets up each line anew.
    HideAll();
    for (auto& [id, view] : floorViews) {
        view->Reset();
        ObjectPool::Instance().Recycle(view->gameObject(), true);
    }
    floorViews.clear();
}

}  // namespace MergeGame
