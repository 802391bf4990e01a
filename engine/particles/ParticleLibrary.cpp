/*
 * Holds the built-in burst presets in a map by name and hands out pointers to them. The
 * constructor registers the whole set, and Current makes one library per runtime on first use, so
 * presets added later last as long as that runtime.
 */
#include "engine/particles/ParticleLibrary.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace eng {

namespace {

// Sets neither endSize nor direction, so a preset built here shrinks to nothing and flies upward
// around the y axis unless the caller changes it before Register.
ParticlePreset Preset(std::string name, int count, std::vector<Color> colors, float speedMin, float speedMax,
                      float lifetime, float size, float gravity, float spread) {
    ParticlePreset p;
    p.name = std::move(name);
    p.count = count;
    p.colors = std::move(colors);
    p.speedMin = speedMin;
    p.speedMax = speedMax;
    p.lifetime = lifetime;
    p.size = size;
    p.gravity = gravity;
    p.spread = spread;
    return p;
}

const Color kGold = Color::Rgba8(255, 200, 40), kDeepGold = Color::Rgba8(230, 150, 20), kWhite = Color::White();

}  // namespace

ParticleLibrary::ParticleLibrary() {
    ParticlePreset smoke = Preset("fx_SmokeBox", 10, {Color::Rgba8(235, 235, 235), Color::Rgba8(200, 200, 205)}, 0.3f,
                                  0.9f, 0.9f, 0.35f, -0.4f, 0.8f);
    // Smoke grows while it fades, from 0.35 to 0.63, and its negative gravity lets it drift
    // upward.
    smoke.endSize = 1.8f;
    Register(smoke);
    Register(Preset("fx_goldenCoinMake", 14, {kGold, kDeepGold, kWhite}, 1.2f, 2.4f, 0.7f, 0.1f, 4.0f, 0.6f));
    Register(Preset("FX_money", 10, {kGold, kDeepGold}, 1.5f, 2.5f, 0.9f, 0.14f, 6.0f, 0.4f));
    // No gravity and full spread: the quads leave evenly in all directions and keep their speed.
    Register(Preset("FX_Change", 16, {kWhite, Color::Rgba8(150, 220, 255)}, 0.8f, 1.6f, 0.7f, 0.1f, 0.0f, 1.0f));
    Register(Preset("fx_ProductUpgrade", 14, {kGold, kWhite}, 1.0f, 2.0f, 0.8f, 0.1f, 2.0f, 0.5f));
    Register(Preset("fx_ProductUpgradeStar", 20, {kGold, Color::Rgba8(255, 240, 120), kWhite}, 1.2f, 2.6f, 1.0f, 0.14f,
                    2.0f, 0.6f));
    // A quad shot straight up at 5.5 loses 5 a second, peaks about 3 units up after 1.1 seconds
    // and falls until 1.6.
    Register(Preset("fx_Confetti", 40,
                    {Color::Rgba8(240, 80, 90), Color::Rgba8(80, 180, 240), Color::Rgba8(250, 210, 60),
                     Color::Rgba8(110, 210, 110), Color::Rgba8(210, 120, 230)},
                    3.0f, 5.5f, 1.6f, 0.16f, 5.0f, 1.0f));
    Register(Preset("fx_milk", 8, {kWhite, Color::Rgba8(250, 248, 235)}, 0.6f, 1.4f, 0.5f, 0.07f, 3.0f, 0.6f));
    Register(Preset("fx_wool", 12, {Color::Rgba8(250, 246, 232), Color::Rgba8(238, 228, 205), kWhite}, 0.8f, 1.8f, 0.6f,
                    0.12f, 1.5f, 1.0f));
    Register(Preset("fx_game01Collect", 10, {kWhite, Color::Rgba8(255, 240, 170)}, 1.0f, 2.0f, 0.5f, 0.1f, 2.0f, 0.8f));
}

ParticleLibrary& ParticleLibrary::Current() {
    Runtime& runtime = Runtime::Current();
    if (auto* lib = runtime.Get<ParticleLibrary>()) return *lib;
    return *runtime.Set(std::make_shared<ParticleLibrary>());
}

const ParticlePreset* ParticleLibrary::Get(const std::string& name) const {
    // Names match by exact case, and the set mixes "fx_" and "FX_".
    auto it = presets_.find(name);
    if (it == presets_.end()) {
        Log::Error("ParticleLibrary: no effect \"" + name + "\"");
        return nullptr;
    }
    // Points into the map, whose elements stay put when others are added. Registering the same
    // name again overwrites the preset behind this pointer.
    return &it->second;
}

}  // namespace eng
