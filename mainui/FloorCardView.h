#pragma once
#include <map>

#include "framework/refdata/AnimalType.h"

struct FloorCardData;
class FloorCardInfo;
namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class TavoUIObject3D;

enum class CardStepType { Random = 0, Claim = 1 };

// One card of the floor-card pick: its back, its face with the live model of the animal variant
// and its profit stage.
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
    std::map<AnimalType, TavoUIObject3D*> uiObjDic;

private:
    void ShowAnimal(AnimalType animal, int cardID);
};
