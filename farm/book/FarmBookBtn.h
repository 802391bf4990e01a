#pragma once
#include "framework/refdata/AnimalType.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng

class FarmBookPanel;

// One animal tab of the book: its unselected face takes the tap; a lock hides the icon
// while the animal's home world is locked.
class FarmBookBtn {
public:
    FarmBookBtn(FarmBookPanel* panel, eng::GameObject* root, AnimalType type);

    void Refresh();
    bool IsLocked() const;
    void Bind();
    void Unbind();

    AnimalType animalType;
    FarmBookPanel* bookPanel = nullptr;
    eng::GameObject* go = nullptr;
    eng::Button* btnUnactive = nullptr;
    eng::Image* imgIcon = nullptr;
    eng::GameObject* imgLock = nullptr;
};
