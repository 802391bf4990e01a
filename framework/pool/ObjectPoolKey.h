#pragma once

// A pool key found once (ObjectPool::KeyOf): getting an object through it builds and looks up
// no text. Valid for the pool's whole life.
class ObjectPoolKey {
public:
    ObjectPoolKey() = default;
    bool valid() const { return index_ >= 0; }
    bool operator==(const ObjectPoolKey&) const = default;

private:
    friend class ObjectPool;
    explicit ObjectPoolKey(int index) : index_(index) {}
    int index_ = -1;
};
