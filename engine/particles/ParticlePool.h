#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace eng {

class GameObject;
class ParticleBurst;

// Bursts by preset name, reused: a spawned burst is shown for its time, then its object
// is switched off and waits under the pool's root for the next spawn of that preset.
class ParticlePool {
public:
    // The pool of the current runtime, made on first use.
    static ParticlePool& Current();

    // nullptr (with an error line) for an unknown preset. seconds <= 0: the preset's lifetime.
    GameObject* Spawn(const std::string& preset, const glm::vec3& position, float seconds = 1.0f, float scale = 1.0f);
    int freeCount(const std::string& preset) const;
    int size() const;

private:
    struct Entry {
        std::string preset;
        Ref<ParticleBurst> burst;
    };
    GameObject* Root();
    GameObject* Take(const std::string& preset);

    std::vector<Entry> entries_;
    std::weak_ptr<GameObject> root_;
};

}  // namespace eng
