#pragma once
#include <glm/vec2.hpp>

namespace eng {
class GameObject;
}

// A link line of the research tree, drawn from a prerequisite cell to the cell that needs it.
class UpgradeTreeLineView {
public:
    struct Geometry {
        glm::vec2 start{0.0f};
        float angle = 0;   // degrees about the view axis, from straight down
        float length = 0;
    };

    explicit UpgradeTreeLineView(eng::GameObject* _go, float _scale = 10) : go(_go), scale(_scale) {}

    // Positions and sizes are in the line's parent space; the line extends downward from its pivot.
    static Geometry Link(glm::vec2 p1, glm::vec2 size1, glm::vec2 p2, glm::vec2 size2, float thickness,
                         float offsetOut, float offsetIn);
    void SetLink(eng::GameObject* from, eng::GameObject* to, float thickness, float offsetOut, float offsetIn);

    eng::GameObject* go;
    eng::GameObject* outTr = nullptr;
    eng::GameObject* inTr = nullptr;
    float scale;
    float offsetOut = 0;
    float offsetIn = 0;
};
