/*
 * Simulates and draws one burst of quads. Play copies the preset, and Spawn gives each quad a
 * random direction, speed and colour; Update then moves them and ends the burst, while Draw3D
 * derives size and fading from the shared age_. The quads have no age of their own, so they all
 * vanish together.
 */
#include "engine/particles/ParticleBurst.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/particles/ParticleLibrary.h"
#include "engine/render3d/TemplateProps.h"
#include "engine/render3d/TriangleList.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace eng {

namespace {

void AddBurst(GameObject& object, const nlohmann::json& props) {
    TemplateProps p(object, props, "ParticleBurst");
    std::string preset;
    p.Get("preset", preset);
    auto* b = object.AddComponent<ParticleBurst>(preset);
    p.Get("playOnEnable", b->playOnEnable);
    p.Get("duration", b->duration);
}

// A direction within spread of the axis, spread 1 reaching every way.
glm::vec3 Scatter(Random& random, const glm::vec3& axis, float spread) {
    glm::vec3 a = glm::length(axis) > 0 ? glm::normalize(axis) : glm::vec3(0, 1, 0);
    // The cosine is drawn evenly from [cosMax, 1], which spreads directions evenly over the cap.
    // Spread 0 gives cosMax 1, straight along the axis; 0.5 gives 0, a half sphere; 1 gives -1,
    // the full sphere.
    float cosMax = 1.0f - 2.0f * glm::clamp(spread, 0.0f, 1.0f);
    float c = random.Range(cosMax, 1.0f);
    float s = std::sqrt(std::fmax(0.0f, 1 - c * c));
    float phi = random.Range(0.0f, glm::two_pi<float>());
    // The cross product with the y axis vanishes as the axis nears vertical, so x is used there.
    glm::vec3 u = std::abs(a.y) < 0.9f ? glm::normalize(glm::cross(a, glm::vec3(0, 1, 0))) : glm::vec3(1, 0, 0);
    glm::vec3 v = glm::cross(a, u);
    return a * c + (u * std::cos(phi) + v * std::sin(phi)) * s;
}

}  // namespace

void ParticleBurst::RegisterTemplate() { Prefab::RegisterComponent("ParticleBurst", AddBurst); }

void ParticleBurst::OnEnable() {
    if (playOnEnable && !preset.empty()) Play();
}

void ParticleBurst::Play() {
    particles_.clear();
    age_ = 0;
    playing_ = false;
    const ParticlePreset* found = ParticleLibrary::Current().Get(preset);
    if (!found) return;
    // A copy, so registering the preset again does not change a running burst.
    look_ = *found;
    shownFor_ = duration > 0 ? duration : look_.lifetime;
    playing_ = true;
    Spawn();
}

void ParticleBurst::Spawn() {
    Random& random = Runtime::Current().random();
    for (int i = 0; i < look_.count; ++i) {
        glm::vec3 dir = Scatter(random, look_.direction, look_.spread);
        float speed = random.Range(look_.speedMin, look_.speedMax);
        Color color = look_.colors.empty() ? Color::White()
                                           : look_.colors[static_cast<size_t>(random.Range(0, static_cast<int>(look_.colors.size())))];
        particles_.push_back({glm::vec3(0.0f), dir * speed, color});
    }
}

void ParticleBurst::Stop() {
    particles_.clear();
    playing_ = false;
}

int ParticleBurst::liveCount() const { return age_ < look_.lifetime ? static_cast<int>(particles_.size()) : 0; }

void ParticleBurst::Update() {
    if (!playing_) return;
    float dt = Runtime::Current().clock().deltaTime();
    age_ += dt;
    for (Particle& p : particles_) {
        // Velocity changes before position, so the step uses the new speed. Negative gravity makes
        // quads rise.
        p.velocity.y -= look_.gravity * dt;
        p.position += p.velocity * dt;
    }
    // With a lifetime of 0.8 and a duration of 2, quads are gone at 0.8 but the burst finishes at
    // 2; a duration of 0.3 cuts them off early.
    if (age_ < shownFor_) return;
    // Stopping first lets onFinished call Play again without the new burst being cleared.
    Stop();
    if (onFinished) onFinished(*this);
}

void ParticleBurst::Draw3D(TriangleList& out, const glm::mat4& world) const {
    if (!playing_ || age_ >= look_.lifetime) return;
    float t = look_.lifetime > 0 ? age_ / look_.lifetime : 1.0f;
    // Taken from the x axis alone, so uneven scaling is not reflected in quad size.
    float scale = glm::length(glm::vec3(world[0]));
    // Size 0.35 with endSize 1.8 is 0.35 * 1.4 = 0.49 halfway through.
    float size = look_.size * scale * (1 + (look_.endSize - 1) * t);
    for (const Particle& p : particles_) {
        out.AddBillboard(glm::vec3(world * glm::vec4(p.position, 1.0f)), size, p.color.WithAlpha(p.color.a * (1 - t)));
    }
}

}  // namespace eng
