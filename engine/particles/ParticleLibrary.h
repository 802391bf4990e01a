#pragma once
#include <map>
#include <string>

#include "engine/particles/ParticlePreset.h"

namespace eng {

class Runtime;

// Burst presets by name: "fx_SmokeBox", "fx_goldenCoinMake", "FX_money" (coins),
// "FX_Change", "fx_ProductUpgrade" and "fx_ProductUpgradeStar".
class ParticleLibrary {
public:
    ParticleLibrary();
    static ParticleLibrary& Current();

    void Register(ParticlePreset preset) { presets_[preset.name] = std::move(preset); }
    bool Has(const std::string& name) const { return presets_.count(name) > 0; }
    // nullptr (with an error line) for an unknown name.
    const ParticlePreset* Get(const std::string& name) const;

private:
    std::map<std::string, ParticlePreset> presets_;
};

}  // namespace eng
