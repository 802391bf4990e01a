#pragma once
#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace eng {

// A timeline of tweens and callbacks, itself a tween (loops, delay, callbacks, kill):
//   Sequence().Append(grow).Append(settle).AppendCallback(opened);
// Constructing one starts a new, empty sequence on the next frame. The tweens added
// are played by the sequence only.
class Sequence : public Tween {
public:
    Sequence();

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // Alongside the item added last.
    Sequence& Join(const Tween& tween);
    // At a time from the sequence's start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    SequenceCore* sequence() const { return static_cast<SequenceCore*>(core_.get()); }
};

}  // namespace eng
