#pragma once
#include "platform/ads/GameTip.h"

// The ad layer's toast hook, drawn by the game's toast window.
class MsgGameTip : public GameTip {
public:
    void ShowTip(const std::string& key) override;
    void ShowTipWithWindow(const std::string& windowName, const std::string& key) override;
};
