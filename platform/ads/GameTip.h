#pragma once
#include <string>

// The game-wide toast (a localised key), drawn by the interface layer; a runtime service.
class GameTip {
public:
    virtual ~GameTip() = default;
    virtual void ShowTip(const std::string& key) = 0;
};
