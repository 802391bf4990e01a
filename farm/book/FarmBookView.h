#pragma once
#include <map>

#include "framework/refdata/AnimalType.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

class FarmBookInfo;
class FarmBookPanel;
class TavoUIObject3D;

// One entry cell of a book page: the recorded variant in 3D, or a lock.
class FarmBookView {
public:
    FarmBookView(FarmBookPanel* panel, eng::GameObject* root);

    void SetData(FarmBookInfo* info);
    void Refresh();
    bool IsUnlocked() const;
    void Bind();
    void Unbind();

    eng::GameObject* go = nullptr;
    FarmBookPanel* bookPanel = nullptr;
    eng::GameObject* lockTr = nullptr;
    eng::Button* button = nullptr;
    std::map<AnimalType, TavoUIObject3D*> uiObjDic;
    FarmBookInfo* bookInfo = nullptr;
};
