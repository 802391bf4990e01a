#pragma once
#include <string>

#include "match3/core/M3Types.h"

namespace eng {
class GameObject;
class Button;
class Text;
}  // namespace eng

// One button of the booster bar: its stored count, purchase and count badges, lock and indicator.
class BoostIcon {
public:
    static constexpr const char* BOOST_KEY = "Match3GameBoost_";
    static std::string Key(SSBoostType type);
    static int Count(SSBoostType type);
    static void SetCount(SSBoostType type, int value);

    BoostIcon(eng::GameObject* root, SSBoostType type);

    SSBoostType type;
    eng::GameObject* go = nullptr;
    eng::Button* button = nullptr;
    eng::Text* boostCount = nullptr;
    eng::GameObject* plus = nullptr;
    eng::GameObject* counter = nullptr;
    eng::GameObject* Lock = nullptr;
    eng::GameObject* Indicator = nullptr;

    int BoostCount() const { return Count(type); }
    void ShowPlus(bool show);
    bool IsLocked() const;
    void LockBoost();
    void UnLockBoost();
    void Refresh();
};
