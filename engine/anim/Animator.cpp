/*
 * Builds animators from template JSON and runs them frame by frame. Setters only store parameters
 * or queue triggers; the next Update acts on them, choosing a waiting trigger first and otherwise
 * the loop the parameters select. Advance then moves the clip time and fires events, and Apply
 * writes the pose over the resting one. The selection is cached in selected_, which has to be
 * cleared whenever a parameter, mapping or default changes.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SameBits.h"
#include "engine/render3d/TemplateProps.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace eng {

namespace {

using json = nlohmann::json;

// False when the name is missing or not a string, or the motion is not a known one; a node without
// a motion gets "none", which leaves the object at rest but still runs time and events.
bool ReadClip(const TemplateProps& p, const json& node, AnimClip& out) {
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) return false;
    std::string motionName = "none";
    if (node.contains("motion")) {
        if (!node["motion"].is_string()) return false;
        motionName = node["motion"].get<std::string>();
    }
    Motion motion;
    if (!AnimClip::MotionFromName(motionName, motion)) return false;
    float length = node.value("length", 1.0f);
    bool loop = node.value("loop", false);
    // The motion's defaults go in first, so that the amount, axis and hold read below can replace
    // them.
    out = AnimClip::Default(node["name"].get<std::string>(), motion, length, loop);
    TemplateProps clip(p.object(), node, "Animator clip");
    clip.Get("amount", out.amount);
    clip.Get("axis", out.axis);
    clip.Get("hold", out.hold);
    if (const json* events = clip.Find("events"); events && events->is_array()) {
        for (const auto& e : *events) {
            // An event is a pair of time and whole number, so [0.5, 3] reports 3 at half a second;
            // other shapes are skipped without a message.
            if (e.is_array() && e.size() == 2 && e[0].is_number() && e[1].is_number_integer()) {
                out.events.push_back({e[0].get<float>(), e[1].get<int>()});
            }
        }
    }
    return true;
}

void AddAnimator(GameObject& object, const json& props) {
    TemplateProps p(object, props, "Animator");
    auto* a = object.AddComponent<Animator>();
    if (const json* clips = p.Find("clips")) {
        for (const auto& node : clips->is_array() ? *clips : json::array()) {
            AnimClip clip;
            if (ReadClip(p, node, clip)) {
                a->AddClip(std::move(clip));
            } else {
                // A bad clip is reported and left out, while the rest still load.
                p.Bad("clips");
            }
        }
    }
    std::string def;
    p.Get("default", def);
    a->SetDefault(def);
    if (const json* t = p.Find("triggers"); t && t->is_object()) {
        for (const auto& [name, clip] : t->items()) {
            if (clip.is_string()) a->MapTrigger(name, clip.get<std::string>());
        }
    }
    if (const json* b = p.Find("bools"); b && b->is_object()) {
        // This json type keeps object keys sorted, so when several bools are true the
        // alphabetically first wins, not the first written. The ints below are an array and keep
        // their written order.
        for (const auto& [name, clip] : b->items()) {
            if (clip.is_string()) a->MapBool(name, clip.get<std::string>());
        }
    }
    if (const json* ints = p.Find("ints"); ints && ints->is_array()) {
        for (const auto& m : *ints) {
            // An entry without a clip is kept with an empty name, so that value can select the
            // resting pose.
            if (m.is_object() && m.value("param", "") != "" && m.contains("value") && m["value"].is_number_integer()) {
                a->MapInt(m["param"].get<std::string>(), m["value"].get<int>(), m.value("clip", ""));
            }
        }
    }
}

}  // namespace

void Animator::RegisterTemplate() { Prefab::RegisterComponent("Animator", AddAnimator); }

void Animator::AddClip(AnimClip clip) {
    std::string name = clip.name;
    AnimClip& added = clips_[name] = std::move(clip);
    // If this name was already being played before its clip was added, the clip takes effect now.
    // Map entries stay in place as others are added, so clip_ remains valid.
    if (name == current_) clip_ = &added;
}

void Animator::SetTrigger(const std::string& name) {
    auto mapped = triggerClips_.find(name);
    const std::string& clip = mapped == triggerClips_.end() ? name : mapped->second;
    if (!clips_.count(clip)) {
        // insert reports whether the name is new, so each one is warned about once per animator.
        if (warned_.insert(name).second) {
            Log::Warning("Animator: no clip for the trigger \"" + name + "\" on " + gameObject()->Path());
        }
        return;
    }
    // Setting a trigger again moves it to the back, making it the latest, and keeps a single entry
    // for ResetTrigger to remove.
    std::erase(pending_, name);
    pending_.push_back(name);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// An integer never set reads as 0, so a mapping for value 0 applies from the start unless a bool
// or an earlier int mapping wins.
int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

float Animator::GetClipLength(const std::string& clip) const {
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        Log::Error("Animator: no clip \"" + clip + "\" on " + gameObject()->Path());
        return 0;
    }
    return it->second.length;
}

// selected_ points at a string inside the mappings or default_. Adding a mapping can move those
// strings, which is another reason the Map functions clear it.
const std::string& Animator::SelectedLoop() const {
    if (!selected_) selected_ = &Select();
    return *selected_;
}

const std::string& Animator::Select() const {
    for (const Mapping& m : boolClips_) {
        if (GetBool(m.param)) return m.clip;
    }
    for (const Mapping& m : intClips_) {
        if (GetInteger(m.param) == m.value) return m.clip;
    }
    return default_;
}

void Animator::Play(const std::string& clip, bool once) {
    current_ = clip;
    auto it = clips_.find(current_);
    // An unknown name still becomes current_, with no clip to show; Update then sees the selection
    // as already playing and does not start it again every frame.
    clip_ = it == clips_.end() ? nullptr : &it->second;
    time_ = 0;
    once_ = once;
    finished_ = false;
}

// The clip lasts only while the parameters select it as well; otherwise the next Update switches
// to the selected loop. The pose shows from that Update on.
void Animator::PlayLoopAt(const std::string& clip, float normalizedTime) {
    Play(clip, false);
    auto it = clips_.find(clip);
    if (it != clips_.end()) time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * it->second.length;
}

void Animator::PlayAt(const std::string& clip, float normalizedTime) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        if (warned_.insert(clip).second) Log::Warning("Animator: no clip \"" + clip + "\" on " + gameObject()->Path());
        return;
    }
    // A waiting trigger would replace this clip at the next Update.
    pending_.clear();
    Play(clip, true);
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * it->second.length;
    Apply();
}

void Animator::Rebind() {
    pending_.clear();
    Play(SelectedLoop(), false);
    Apply();
}

void Animator::Start() {
    // A clip started before Start keeps playing.
    if (current_.empty()) Play(SelectedLoop(), false);
}

void Animator::Update() {
    if (!pending_.empty()) {
        // The latest trigger wins when several arrive in one frame.
        std::string trigger = pending_.back();
        // trigger is a copy, because clearing the list destroys the original string.
        pending_.clear();
        auto mapped = triggerClips_.find(trigger);
        Play(mapped == triggerClips_.end() ? trigger : mapped->second, true);
    } else if (!once_ && SelectedLoop() != current_) {
        // Reached only outside a one-shot, so a parameter change during a trigger's clip waits
        // until that clip ends.
        Play(SelectedLoop(), false);
    }
    if (clip_ && !finished_) Advance(Runtime::Current().clock().deltaTime() * speed);  // else nothing to advance
    Apply();
}

void Animator::Advance(float dt) {
    if (!clip_ || finished_ || dt <= 0) return;
    const AnimClip& clip = *clip_;
    float from = time_;
    time_ += dt;
    // A trigger plays even a looping clip just once.
    if (once_ || !clip.loop) {
        FireEvents(clip, from, std::fmin(time_, clip.length));
        if (time_ < clip.length) return;
        time_ = clip.length;
        if (clip.hold) {
            // After a trigger, once_ stays true and the held pose remains until another trigger,
            // Rebind or play call. A held clip chosen by parameters gives way as soon as the
            // selection changes.
            finished_ = true;
        } else {
            // Starts from 0; time beyond the old clip's end is dropped.
            Play(SelectedLoop(), false);
        }
        return;
    }
    // Without this the loop below would never end for a clip of no length.
    if (clip.length <= 0) return;
    // A long frame may cover several rounds: with length 1, going from 0.9 by 2.3 fires 0.9 to 1,
    // two full rounds, then 0 to 0.2.
    while (time_ >= clip.length) {
        FireEvents(clip, from, clip.length);
        time_ -= clip.length;
        from = 0;
    }
    FireEvents(clip, from, time_);
}

void Animator::FireEvents(const AnimClip& clip, float from, float to) {
    if (!onEvent) return;
    for (const AnimEvent& e : clip.events) {
        // The end of the range is left out, so an event on the border of two frames fires once.
        // The next line adds events exactly at the clip's end, which no later range would reach.
        if (e.time >= from && e.time < to) onEvent(clip.name, e.value);
        if (e.time == to && to == clip.length) onEvent(clip.name, e.value);
    }
}

bool Animator::StillAsWritten(const Transform& t) const {
    // Bitwise, as the transform compares what it is given.
    return SameBits(t.localPosition(), writtenPosition_) && SameBits(t.localRotation(), writtenRotation_) &&
           SameBits(t.localScale(), writtenScale_);
}

void Animator::Apply() {
    Transform& t = transform();
    // The resting pose was written last and no one has moved the object since: writing it
    // again would leave every value as it is.
    if (!clip_ && wroteRest_ && StillAsWritten(t)) return;
    // Each part of the pose someone else set becomes that part's resting value; the parts
    // still as written keep theirs, so an animated part never feeds back into its base.
    if (!wrote_ || t.localPosition() != writtenPosition_) basePosition_ = t.localPosition();
    // Each part is checked by itself, so moving the object from outside leaves its resting
    // rotation alone.
    if (!wrote_ || t.localRotation() != writtenRotation_) baseRotation_ = t.localRotation();
    if (!wrote_ || t.localScale() != writtenScale_) baseScale_ = t.localScale();
    PoseOffset pose;
    if (clip_) pose = clip_->Evaluate(time_);
    // With a resting height of 1 and an offset of 0.05 this writes 1.05; the next frame finds 1.05
    // unchanged and keeps 1 as the base.
    t.SetLocalPosition(basePosition_ + pose.position);
    // The offset is on the right, so it turns about the axes of the resting pose, not the
    // parent's.
    t.SetLocalRotation(baseRotation_ * pose.rotation);
    t.SetLocalScale(baseScale_ * pose.scale);
    // Read back from the transform, so the later comparison is with what it really holds.
    writtenPosition_ = t.localPosition();
    writtenRotation_ = t.localRotation();
    writtenScale_ = t.localScale();
    wrote_ = true;
    wroteRest_ = !clip_;
}

}  // namespace eng
