#pragma once
#include <string>

#include <glm/vec2.hpp>

// A short effect on the board (stripe, explosion, lightning, splash) the view draws while it lasts.
struct BoardEffect {
    std::string name;
    glm::vec2 from{0, 0};
    glm::vec2 to{0, 0};
    double start = 0;  // game time
    float seconds = 0.5f;
    int color = -1;
    bool horizontal = false;
    std::string sprite;  // broken layer: its kind
};
