#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/particles/ParticlePreset.h"
#include "engine/render3d/Drawable3D.h"
#include "engine/scene/Component.h"

namespace eng {

// A burst of coloured quads flying out of its object and fading, drawn by the 3D pass.
// Particles move in the object's local space, so the burst follows its object.
class ParticleBurst : public Component, public Drawable3D {
public:
    static void RegisterTemplate();

    ParticleBurst() = default;
    explicit ParticleBurst(std::string preset) : preset(std::move(preset)) {}

    std::string preset;
    bool playOnEnable = true;
    // Seconds the burst is shown; 0: the preset's lifetime.
    float duration = 0;
    // Called once when the shown time is over.
    std::function<void(ParticleBurst&)> onFinished;

    // Starts again from the centre; an unknown preset shows nothing.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int liveCount() const;

    void Draw3D(TriangleList& out, const glm::mat4& world) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        Color color;
    };
    void Spawn();

    ParticlePreset look_;
    std::vector<Particle> particles_;
    float age_ = 0;
    float shownFor_ = 0;
    bool playing_ = false;
};

}  // namespace eng
