#pragma once
#include <map>

#include "framework/refdata/AnimalType.h"

struct FloorCardData;
class FloorCardInfo;
namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

enum class CardStepType { Random = 0, Claim = 1 };

// One card of the floor-card pick: its back, its face with the animal and its profit stage.
// The face is drawn in 2D (the animal sprite and the variant number); the 3D views under
// "card/Animals/UIObject3D_<animal>" are kept for the interface's 3D model view.
class FloorCardView {
public:
    FloorCardView(eng::GameObject* _go, CardStepType _type);

    void SetData(FloorCardData* data) { floorCardData = data; }
    void Refresh(const FloorCardInfo* cardInfo);
    // "+20%" for 0.2.
    static std::string ProfitText(float profit);
    bool ProfitShown() const;

    eng::GameObject* go;
    eng::GameObject* txtTitle = nullptr;
    eng::GameObject* txtProfitTr = nullptr;
    eng::Text* txtProfit = nullptr;
    eng::GameObject* imgLight = nullptr;
    eng::Button* btnClick = nullptr;
    CardStepType type;
    FloorCardData* floorCardData = nullptr;
    eng::GameObject* animalModel = nullptr;
    eng::Image* icon2D = nullptr;
    eng::Text* txtVariant = nullptr;
    std::map<AnimalType, eng::GameObject*> uiObjDic;
};
