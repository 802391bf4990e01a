#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/runtime/Runtime.h"

// Sequence helpers of the match-3 engine.
class LinqUtils {
public:
    // Seed of the choice generator: the low 32 bits of the local date and time in 100 ns ticks.
    static int32_t TimeSeed();

    // The quirky choice rule of cascade bonuses: k in [0, n - 1), element max(k - 1, 0).
    // With n >= 3 the last two elements are never chosen.
    template <typename T>
    static const T& NextRandom(const std::vector<T>& source) {
        if (source.empty()) throw std::out_of_range("NextRandom of an empty sequence");
        return source[NextRandomIndex(static_cast<int>(source.size()))];
    }
    static int NextRandomIndex(int n);

    template <typename T, typename F>
    static const std::vector<T>& ForEachY(const std::vector<T>& source, F action) {
        std::vector<T> copy = source;
        for (auto& e : copy) action(e);
        return source;
    }
    template <typename T>
    static std::vector<T*> WhereNotNull(const std::vector<T*>& source) {
        std::vector<T*> out;
        for (T* e : source)
            if (e) out.push_back(e);
        return out;
    }
    template <typename T>
    static bool AllNull(const std::vector<T*>& source) {
        for (T* e : source)
            if (e) return false;
        return true;
    }
    template <typename T, typename K>
    static std::vector<T> DistinctBy(const std::vector<T>& source, std::function<K(const T&)> key) {
        std::vector<T> out;
        std::unordered_set<K> seen;
        for (auto& e : source)
            if (seen.insert(key(e)).second) out.push_back(e);
        return out;
    }
    template <typename T>
    static T TryGetElement(const std::vector<T>& source, int index, T fallback) {
        if (index < 0) throw std::out_of_range("TryGetElement with a negative index");
        return index < static_cast<int>(source.size()) ? source[index] : fallback;
    }
    template <typename T>
    static T ElementAtOrDefault(const std::vector<T>& list, int index, T fallback) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : fallback;
    }
    template <typename T>
    static T& Addd(std::vector<T>& list, T element) {
        list.push_back(std::move(element));
        return list.back();
    }
};
