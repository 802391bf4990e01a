#pragma once
#include <deque>
#include <string>

class ObjectPooler;

// An object the match-3 pool hands out and takes back; its name is its pool key.
class PoolObject {
public:
    virtual ~PoolObject() = default;
    const std::string& name() const { return name_; }
    bool active() const { return active_; }
    const std::string& holder() const { return holder_; }

protected:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

private:
    friend class ObjectPooler;
    std::string name_;
    std::string holder_;
    // The pool list of name_ in the pooler that handed the object out.
    const ObjectPooler* pooler_ = nullptr;
    std::deque<PoolObject*>* poolList_ = nullptr;
    bool active_ = false;
    int inUseIndex_ = -1;
};
