#pragma once
#include <string>

// The game's toast as the farm raises it: plain, or remembering the window that asked.
class FarmTip {
public:
    static void Show(const std::string& key);
    static void ShowWithWindow(const std::string& windowName, const std::string& key);
};
