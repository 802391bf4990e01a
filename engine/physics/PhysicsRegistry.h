#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Collider;
class Rigidbody;
class Runtime;

// The live colliders and bodies of a runtime (enabled, on objects active in the hierarchy),
// kept as they are switched on and off, in the order they came on.
class PhysicsRegistry {
public:
    static PhysicsRegistry& Of(Runtime& runtime);

    // Each item keeps its place in the list in slot (-1 when out).
    void Add(Collider* collider, int& slot);
    void Remove(Collider* collider, int& slot);
    void Add(Rigidbody* body, int& slot);
    void Remove(Rigidbody* body, int& slot);

    const std::vector<Collider*>& colliders();
    const std::vector<Rigidbody*>& bodies();

    // Changes whenever a body is attached to an object or destroyed.
    uint64_t bodiesVersion() const { return bodiesVersion_; }
    void BodiesChanged() {
        ++bodiesVersion_;
        ++version_;
    }
    // Changes whenever either list or the bodies do.
    uint64_t version() const { return version_; }

private:
    // Items in order, with holes where some left; each item's slot is its index.
    template <typename T>
    struct List {
        std::vector<T*> items;
        std::vector<int*> slots;
        std::size_t holes = 0;
    };
    template <typename T>
    void Add(List<T>& list, T* item, int& slot);
    template <typename T>
    void Remove(List<T>& list, T* item, int& slot);
    // Closes the holes.
    template <typename T>
    static const std::vector<T*>& Live(List<T>& list);

    List<Collider> colliders_;
    List<Rigidbody> bodies_;
    uint64_t bodiesVersion_ = 0;
    uint64_t version_ = 0;
};

}  // namespace eng
