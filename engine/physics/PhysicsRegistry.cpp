/*
 * Keeps two lists, colliders and bodies, that grow at the end and let an item leave without
 * shifting the rest. Leaving only blanks the entry; the gaps are closed when a list is next read.
 * Each list holds pointers to its items' slot variables, so a slot must stay at the same address
 * while its item is listed.
 */
#include "engine/physics/PhysicsRegistry.h"

#include <memory>

#include "engine/runtime/Runtime.h"

namespace eng {

PhysicsRegistry& PhysicsRegistry::Of(Runtime& runtime) {
    if (auto* existing = runtime.Get<PhysicsRegistry>()) return *existing;
    return *runtime.Set(std::make_shared<PhysicsRegistry>());
}

template <typename T>
void PhysicsRegistry::Add(List<T>& list, T* item, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(list.items.size());
    list.items.push_back(item);
    list.slots.push_back(&slot);
    ++version_;
}

template <typename T>
void PhysicsRegistry::Remove(List<T>& list, T* item, int& slot) {
    // An item that is not at its slot is ignored, so a second removal changes neither the list nor
    // the version.
    if (slot < 0 || slot >= static_cast<int>(list.items.size()) || list.items[static_cast<size_t>(slot)] != item) return;
    list.items[static_cast<size_t>(slot)] = nullptr;
    list.slots[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++list.holes;
    ++version_;
}

// Items A, hole, C become A, C in the same order, and C's slot goes from 2 to 1.
template <typename T>
const std::vector<T*>& PhysicsRegistry::Live(List<T>& list) {
    if (list.holes == 0) return list.items;
    size_t kept = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (!list.items[i]) continue;
        list.items[kept] = list.items[i];
        list.slots[kept] = list.slots[i];
        *list.slots[kept] = static_cast<int>(kept);
        ++kept;
    }
    list.items.resize(kept);
    list.slots.resize(kept);
    list.holes = 0;
    return list.items;
}

void PhysicsRegistry::Add(Collider* collider, int& slot) { Add(colliders_, collider, slot); }
void PhysicsRegistry::Remove(Collider* collider, int& slot) { Remove(colliders_, collider, slot); }
void PhysicsRegistry::Add(Rigidbody* body, int& slot) { Add(bodies_, body, slot); }
void PhysicsRegistry::Remove(Rigidbody* body, int& slot) { Remove(bodies_, body, slot); }
const std::vector<Collider*>& PhysicsRegistry::colliders() { return Live(colliders_); }
const std::vector<Rigidbody*>& PhysicsRegistry::bodies() { return Live(bodies_); }

}  // namespace eng
