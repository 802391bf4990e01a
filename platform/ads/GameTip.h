#pragma once
#include <string>

// The game-wide toast (a localised key), drawn by the interface layer; a runtime service.
class GameTip {
public:
    virtual ~GameTip() = default;
    virtual void ShowTip(const std::string& key) = 0;
    // The same toast raised by the named window: the toast's jump to the shop closes it.
    virtual void ShowTipWithWindow(const std::string& windowName, const std::string& key) = 0;
};
