/*
 * Keeps callbacks in one list under growing ids, which Add hands out and Remove looks up.
 */
#pragma once
#include <functional>
#include <utility>
#include <vector>

// A multicast event: handlers added and removed by id, raised in the order added.
template <typename... Args>
class M3Event {
public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler h) {
        handlers_.emplace_back(++lastId_, std::move(h));
        return lastId_;
    }
    void Remove(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    void Invoke(Args... args) const {
        // The loop runs over a copy, so a handler may call Add or Remove meanwhile; the change
        // takes effect at the next Invoke.
        auto copy = handlers_;
        for (auto& [id, h] : copy) h(args...);
    }
    bool empty() const { return handlers_.empty(); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};
