#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace eng {

// Tweens and callbacks placed on one timeline. Items that start later are shown later
// in a frame, so the latest started tween of a property wins. Callbacks fire on forward
// passes only.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // Places a tween at a time; the sequence takes it over from the tween manager.
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, std::function<void()> callback);
    double end() const { return duration; }
    double lastStart() const { return lastStart_; }

    void Rewind() override;
    // A sequence stops with the first of its tweens whose linked object is gone.
    bool Alive() const override;

protected:
    void Render(double local, bool forward) override;
    void OnLoopStart() override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Place(Item item);

    std::vector<Item> items_;
    double lastStart_ = 0;
};

}  // namespace eng
