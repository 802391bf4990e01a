#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/scene/Component.h"

namespace eng {

// Plays procedural clips on its object from named parameters. A trigger plays its clip
// once; otherwise the first bool that is true, then the first int that has its value,
// selects a looping clip, else the default clip (or the resting pose). The resting pose
// is the object's local pose as last set by anyone but the animator.
class Animator : public Component {
public:
    static void RegisterTemplate();

    void AddClip(AnimClip clip);
    void SetDefault(const std::string& clip) {
        default_ = clip;
        selected_ = nullptr;
    }
    // A trigger name plays the clip of that name unless mapped to another here.
    void MapTrigger(const std::string& trigger, const std::string& clip) { triggerClips_[trigger] = clip; }
    void MapBool(const std::string& param, const std::string& clip) {
        boolClips_.push_back({param, 0, clip});
        selected_ = nullptr;
    }
    void MapInt(const std::string& param, int value, const std::string& clip) {
        intClips_.push_back({param, value, clip});
        selected_ = nullptr;
    }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { std::erase(pending_, name); }
    void SetBool(const std::string& name, bool value) { Store(bools_, name, value); }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { Store(ints_, name, value); }
    int GetInteger(const std::string& name) const;

    // Back to the state the parameters select, from its start; triggers waiting are dropped.
    void Rebind();
    // Seconds of the clip; 0 with an error line when there is none.
    float GetClipLength(const std::string& clip) const;
    bool HasClip(const std::string& clip) const { return clips_.count(clip) > 0; }
    // Plays a looping clip from a point of it (0 start, 1 end).
    void PlayLoopAt(const std::string& clip, float normalizedTime);
    // Shows a clip at a point of it (0 start, 1 end) at once and plays it on from there once;
    // with speed 0 it stays at that point, so a caller can scrub through the clip.
    void PlayAt(const std::string& clip, float normalizedTime);
    const std::string& currentClip() const { return current_; }
    float clipTime() const { return time_; }

    float speed = 1.0f;
    // Called when a clip passes one of its events.
    std::function<void(const std::string& clip, int value)> onEvent;

protected:
    void Start() override;
    void Update() override;

private:
    struct Mapping {
        std::string param;
        int value;
        std::string clip;
    };
    // The loop the parameters select: worked out again after a parameter or mapping changed.
    const std::string& SelectedLoop() const;
    const std::string& Select() const;
    template <typename Map, typename Value>
    void Store(Map& params, const std::string& name, Value value) {
        auto [it, added] = params.try_emplace(name, value);
        if (!added && it->second == value) return;
        it->second = value;
        selected_ = nullptr;
    }
    void Play(const std::string& clip, bool once);
    void Advance(float dt);
    void FireEvents(const AnimClip& clip, float from, float to);
    void Apply();
    bool StillAsWritten(const Transform& t) const;

    std::map<std::string, AnimClip> clips_;
    std::map<std::string, std::string> triggerClips_;
    std::vector<Mapping> boolClips_, intClips_;
    std::string default_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::vector<std::string> pending_;  // in the order set
    std::set<std::string> warned_;

    mutable const std::string* selected_ = nullptr;

    std::string current_;
    const AnimClip* clip_ = nullptr;  // current_'s clip, nullptr when it has none
    float time_ = 0;
    bool once_ = false;
    bool finished_ = false;

    // The resting pose and what the animator last wrote over it.
    glm::vec3 basePosition_{0.0f}, baseScale_{1.0f}, writtenPosition_{0.0f}, writtenScale_{1.0f};
    glm::quat baseRotation_{1, 0, 0, 0}, writtenRotation_{1, 0, 0, 0};
    bool wrote_ = false;
    bool wroteRest_ = false;  // the last write was the resting pose (no clip)
};

}  // namespace eng
