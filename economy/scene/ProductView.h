#pragma once
#include "engine/scene/GameObject.h"
#include "framework/refdata/AnimalType.h"

class FloorView;

enum class ProductViewType { Egg = 1, Milk = 2, Wool = 3 };

// One conveyor slot of a floor: the product riding from the animal to the lower belt.
class ProductView {
public:
    ProductView(int index, FloorView* floorView) : index(index), floorView(floorView) {}

    // Puts the riding product at progress along its floor's conveyor, made on first need; at the
    // end it goes down to the lower belt. Inline with FloorView, whose path it reads.
    inline void SetProgress(int productID, float progress, bool isBigProduct);
    // Asks for the lines its riding object's next move reads (flags and parent, the dirty flag,
    // the local position); reads nothing, so an object gone meanwhile is no harm.
    void Prefetch() const {
        if (!object_) return;
        const char* transform = reinterpret_cast<const char*>(riding_);
        __builtin_prefetch(object_);
        __builtin_prefetch(transform + 64);
        __builtin_prefetch(transform + 128);
    }
    void HideAll();

    int index;
    FloorView* floorView;
    std::weak_ptr<eng::GameObject> go;
    eng::GameObject* model = nullptr;
    bool isRandomEgg = false;
    eng::GameObject* finger = nullptr;

private:
    // The riding object while go holds it, or null.
    eng::GameObject* Live() const { return go.expired() || object_->destroyed() ? nullptr : object_; }
    // SetProgress but for a riding product moved along its floor's own path.
    [[gnu::noinline]] void Progress(int productID, float progress, bool isBigProduct);
    // Puts the riding object at progress along its floor's conveyor.
    void Place(eng::GameObject& object, float progress);
    // The riding egg leaves the conveyor; lost when it goes without a tap or a landing.
    void ReleaseEgg(bool lost);
    eng::GameObject* Create(int productID, bool isBigProduct);
    eng::GameObject* object_ = nullptr;  // go's object, read without locking go
    const eng::Transform* riding_ = nullptr;  // object_'s transform, for Prefetch
};
