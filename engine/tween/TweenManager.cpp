#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace eng {

TweenManager& TweenManager::Of(Runtime& runtime) {
    if (auto* existing = runtime.Get<TweenManager>()) return *existing;
    std::shared_ptr<TweenManager> manager(new TweenManager(runtime));
    std::weak_ptr<TweenManager> weak = manager;
    runtime.AddFrameHook(Runtime::Phase::AfterRoutines, [weak, &runtime] {
        if (auto m = weak.lock()) m->Step(runtime.clock().deltaTime(), runtime.clock().unscaledDeltaTime());
    });
    return *runtime.Set(std::move(manager));
}

TweenManager& TweenManager::Current() { return Of(Runtime::Current()); }

int64_t TweenManager::Frame() const { return runtime_.clock().frameCount(); }

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tween->createdFrame = Frame();
    tweens_.push_back(std::move(tween));
}

void TweenManager::Step(double scaledDt, double unscaledDt) {
    int64_t frame = Frame();
    // Tweens started by callbacks wait for the next frame; the list only grows until the
    // erase below, and its entries keep their tweens alive.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The next tween's flags, clock and link are asked for while this one plays: the
        // tweens lie apart in memory and would each cost a miss on every line read.
        if (i + 1 < count) {
            const char* next = reinterpret_cast<const char*>(tweens_[i + 1].get());
            __builtin_prefetch(next);
            __builtin_prefetch(next + 64);
            __builtin_prefetch(next + 128);
        }
        TweenCore* tween = tweens_[i].get();
        if (tween->killed || tween->completed || tween->nested || tween->createdFrame == frame) continue;
        if (!tween->Alive()) {
            tween->killed = true;
            continue;
        }
        double dt = tween->unscaled ? unscaledDt : scaledDt;
        Scene::Guard("tween", [&] { tween->Advance(dt); });
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->completed || t->nested; });
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (auto& t : tweens_) {
        if (t->target == target && !t->killed && !t->completed && !t->nested) hits.push_back(t);
    }
    for (auto& t : hits) {
        if (complete && t->Alive()) Scene::Guard("tween", [&] { t->Complete(); });
        t->killed = true;
    }
    return static_cast<int>(hits.size());
}

int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return !t->killed && !t->completed && !t->nested;
    }));
}

}  // namespace eng
