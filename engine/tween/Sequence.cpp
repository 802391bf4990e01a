/*
 * Builds a timeline by handing tweens and callbacks to the shared SequenceCore, which the
 * constructor registers with the current manager.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace eng {

Sequence::Sequence() : Tween(std::make_shared<SequenceCore>()) { TweenManager::Current().Add(core_); }

Sequence& Sequence::Append(const Tween& tween) { return Insert(static_cast<float>(sequence()->end()), tween); }

// The last start also counts callbacks: a Join after AppendCallback starts at the callback's time.
Sequence& Sequence::Join(const Tween& tween) { return Insert(static_cast<float>(sequence()->lastStart()), tween); }

Sequence& Sequence::Insert(float at, const Tween& tween) {
    // Empty handles are skipped, and so is the sequence itself, which would otherwise own and play
    // itself.
    if (tween.core() && tween.core() != core_) sequence()->Insert(at, tween.core());
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    sequence()->InsertCallback(sequence()->end(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    sequence()->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace eng
