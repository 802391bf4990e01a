#include "mainui/FloorCardView.h"

#include <cctype>
#include <cmath>
#include <string>

#include "economy/FloorCardInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/refdata/EnumText.h"
#include "framework/util/Util.h"

FloorCardView::FloorCardView(eng::GameObject* _go, CardStepType _type) : go(_go), type(_type) {
    txtTitle = go->Find("card/txtTitle");
    txtProfitTr = go->Find("txtProfit");
    txtProfit = Util::GetChildControl<eng::Text>(go, "txtProfit/Text");
    imgLight = go->Find("card/imgLight");
    btnClick = Util::GetChildControl<eng::Button>(go, "card");
    animalModel = go->Find("card/Animals");
    icon2D = Util::GetChildControl<eng::Image>(go, "card/Animals/icon2D");
    txtVariant = Util::GetChildControl<eng::Text>(go, "card/Animals/txtVariant");
    for (AnimalType a : {AnimalType::Chicken, AnimalType::Cow, AnimalType::Sheep, AnimalType::Duck}) {
        uiObjDic[a] = go->Find("card/Animals/UIObject3D_" + std::string(EnumName(a)));
    }
}

std::string FloorCardView::ProfitText(float profit) {
    return "+" + std::to_string(static_cast<long long>(std::lround(profit * 100))) + "%";
}

bool FloorCardView::ProfitShown() const {
    return floorCardData && type == CardStepType::Claim && floorCardData->profit > 0;
}

void FloorCardView::Refresh(const FloorCardInfo* cardInfo) {
    bool faceUp = floorCardData && floorCardData->open;
    Util::SetActiveExpend(txtTitle, !faceUp);
    Util::SetActiveExpend(txtProfitTr, ProfitShown());
    Util::SetActiveExpend(animalModel, faceUp);
    if (!floorCardData || !go->activeInHierarchy()) return;
    if (txtProfit) txtProfit->SetText(ProfitText(floorCardData->profit));
    if (!cardInfo || !cardInfo->animalType) return;
    AnimalType animal = *cardInfo->animalType;
    // The 3D view of the floor's animal plugs in here; until then the face is drawn in 2D.
    for (auto& [a, view] : uiObjDic) Util::SetActiveExpend(view, a == animal);
    std::string name(EnumName(animal));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Util::SetSprite(icon2D, "animal_" + name, "UI");
    if (txtVariant) txtVariant->SetText("No. " + std::to_string(floorCardData->cardID));
}
