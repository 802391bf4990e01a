/*
 * Draws one card from the FloorCardData it points to, either as a back with a title or as a face
 * with an animal model. The constructor finds the controls by path under the card's object, and
 * SetData merely stores the pointer, so new data shows only after Refresh. A view without data is
 * drawn face down.
 */
#include "mainui/FloorCardView.h"

#include <cmath>
#include <string>

#include "economy/FloorCardInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/refdata/EnumText.h"
#include "framework/util/Util.h"
#include "framework/views/TavoUIObject3D.h"

FloorCardView::FloorCardView(eng::GameObject* _go, CardStepType _type) : go(_go), type(_type) {
    txtTitle = go->Find("card/txtTitle");
    txtProfitTr = go->Find("txtProfit");
    txtProfit = Util::GetChildControl<eng::Text>(go, "txtProfit/Text");
    imgLight = go->Find("card/imgLight");
    btnClick = Util::GetChildControl<eng::Button>(go, "card");
    animalModel = go->Find("card/Animals");
    // Only views found under this card enter the map, so ShowAnimal can use its entries without a
    // null check.
    for (AnimalType a : {AnimalType::Chicken, AnimalType::Cow, AnimalType::Sheep, AnimalType::Duck}) {
        std::string path = "card/Animals/UIObject3D_" + std::string(EnumName(a));
        if (auto* view = Util::GetChildControl<TavoUIObject3D>(go, path)) uiObjDic[a] = view;
    }
}

std::string FloorCardView::ProfitText(float profit) {
    // Rounds to the nearest percent, halves away from zero: 0.125 gives 12.5 and so "+13%".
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
    // An inactive card gets only the three switches above; its text and model wait for a Refresh
    // while it is active.
    if (!floorCardData || !go->activeInHierarchy()) return;
    if (txtProfit) txtProfit->SetText(ProfitText(floorCardData->profit));
    if (cardInfo && cardInfo->animalType) ShowAnimal(*cardInfo->animalType, floorCardData->cardID);
}

// Only the floor's animal is shown, as the model "<Animal>_<card id>" of its pool group.
void FloorCardView::ShowAnimal(AnimalType animal, int cardID) {
    for (auto& [type, view] : uiObjDic) {
        if (type != animal) {
            view->gameObject()->SetActive(false);
            continue;
        }
        std::string name(EnumName(type));
        std::string model = name + "_" + std::to_string(cardID);
        // The model is set before the view wakes, so it renders once with the right animal.
        if (cardID != 0 && model != view->modelName()) view->SetModel(name, model);
        view->gameObject()->SetActive(true);
    }
}
