/*
 * Keeps items sorted by start time and plays them by turning the sequence's local time into each
 * child's own time. Children are driven through Goto and are rewound whenever a loop starts.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace eng {

SequenceCore::SequenceCore() { ease = Ease::Linear; }

void SequenceCore::Place(Item item) {
    lastStart_ = item.at;
    // The span is read here once, so a delay or loop count set on the child later doesn't lengthen
    // the sequence. Appending 0.3 s and then 0.2 s places the second at 0.3 and ends at 0.5.
    double itemEnd = item.at + (item.tween ? item.tween->Span() : 0);
    duration = std::max(duration, static_cast<float>(itemEnd));
    // Equal start times keep their order of insertion.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& i) { return at < i.at; });
    items_.insert(pos, std::move(item));
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    // Makes the manager drop the tween, and makes an endless child count as finite, with one loop.
    tween->nested = true;
    Place({at < 0 ? 0 : at, std::move(tween), nullptr});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    Place({at < 0 ? 0 : at, nullptr, std::move(callback)});
}

void SequenceCore::Render(double local, bool forward) {
    for (auto& item : items_) {
        if (killed) return;  // a callback may kill the sequence
        if (local + kTweenTimeEpsilon < item.at) continue;
        if (item.callback) {
            if (forward && !item.fired) {
                item.fired = true;
                item.callback();
            }
            continue;
        }
        auto& tween = *item.tween;
        // A finished child stops writing on forward passes, but a yoyo return must move it back.
        if (tween.killed || (forward && tween.completed)) continue;
        tween.Goto(std::clamp(local - item.at, 0.0, tween.Span()));
    }
}

bool SequenceCore::Alive() const {
    if (!TweenCore::Alive()) return false;
    // A child that was killed doesn't stop the rest.
    return std::all_of(items_.begin(), items_.end(),
                       [](const Item& i) { return !i.tween || i.tween->killed || i.tween->Alive(); });
}

void SequenceCore::OnLoopStart() {
    for (auto& item : items_) {
        item.fired = false;
        if (item.tween) item.tween->Rewind();
    }
}

void SequenceCore::Rewind() {
    TweenCore::Rewind();
    OnLoopStart();
}

}  // namespace eng
