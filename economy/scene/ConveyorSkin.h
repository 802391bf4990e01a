#pragma once
#include <vector>

#include "engine/render/Color.h"

namespace eng {
class GameObject;
class MeshRenderer;
}  // namespace eng

// Conveyor skins as colour sets: a skin id picks one colour for each conveyor kind (the
// lower belt's two kinds and the floors' lines). Skin 0 is the colour each renderer had in
// its template.
class ConveyorSkin {
public:
    enum Kind { Belt = 0, BeltExtra = 1, FloorLine = 2 };
    static constexpr int skinCount = 6;

    // Adds the renderers on object and below to the set, remembering their template colour.
    void Collect(eng::GameObject* object);
    // Skin 0 (or an unknown id, with an error line) restores the template colours.
    void Apply(int skinID, Kind kind);
    static bool HasSkin(int skinID) { return skinID >= 1 && skinID <= skinCount; }
    static eng::Color ColorOf(int skinID, Kind kind);
    size_t size() const { return renderers_.size(); }

private:
    std::vector<eng::MeshRenderer*> renderers_;
    std::vector<eng::Color> defaults_;
};
