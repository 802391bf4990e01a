/*
 * Reuses burst objects by preset. Spawn takes a switched-off object or makes one, places it and
 * switches it on, which starts the burst; the burst's onFinished switches it off again. Being
 * inactive is the only mark of a free object, so switching one off by hand also returns it.
 */
#include "engine/particles/ParticlePool.h"

#include <algorithm>

#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleLibrary.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace eng {

ParticlePool& ParticlePool::Current() {
    Runtime& runtime = Runtime::Current();
    if (auto* pool = runtime.Get<ParticlePool>()) return *pool;
    return *runtime.Set(std::make_shared<ParticlePool>());
}

GameObject* ParticlePool::Root() {
    // The pool does not own the root, so a root that was destroyed is replaced by a new one.
    if (auto root = root_.lock(); root && !root->destroyed()) return root.get();
    GameObject* root = GameObject::Create("ParticlePool");
    root->DontDestroyOnLoad();
    root_ = root->shared_from_this();
    return root;
}

GameObject* ParticlePool::Take(const std::string& preset) {
    // Bursts may be destroyed from outside; their entries must go before the loop follows the
    // reference.
    std::erase_if(entries_, [](const Entry& e) { return !e.burst; });
    for (const Entry& e : entries_) {
        GameObject* object = e.burst->gameObject();
        if (e.preset == preset && !object->activeSelf()) return object;
    }
    GameObject* object = GameObject::Create(preset, Root());
    // Switched off before the component is added, so the burst does not play until Spawn has set
    // it up.
    object->SetActive(false);
    auto* burst = object->AddComponent<ParticleBurst>(preset);
    burst->onFinished = [](ParticleBurst& b) { b.gameObject()->SetActive(false); };
    entries_.push_back({preset, burst});
    return object;
}

GameObject* ParticlePool::Spawn(const std::string& preset, const glm::vec3& position, float seconds, float scale) {
    // Checked before Take, so an unknown name leaves no useless object in the pool.
    if (!ParticleLibrary::Current().Get(preset)) return nullptr;
    GameObject* object = Take(preset);
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(glm::vec3(scale));
    auto* burst = object->GetComponent<ParticleBurst>();
    // Must precede SetActive, since OnEnable calls Play, which reads the duration.
    burst->duration = seconds;
    object->SetActive(true);
    return object;
}

int ParticlePool::freeCount(const std::string& preset) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.burst && e.preset == preset && !e.burst->gameObject()->activeSelf();
    }));
}

int ParticlePool::size() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.burst); }));
}

}  // namespace eng
