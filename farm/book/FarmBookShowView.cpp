/*
 * Switches one animal type's pair of 3D views on or off and loads the variant's models when on.
 */
#include "farm/book/FarmBookShowView.h"

#include <string>

#include "economy/scene/FactoryCtrl.h"
#include "engine/scene/GameObject.h"
#include "framework/views/TavoUIObject3D.h"

void FarmBookShowView::Show(AnimalType type, int animalID) {
    bool shown = type == animalType;
    for (TavoUIObject3D* view : {animalView, productView}) {
        if (view) view->gameObject()->SetActive(shown);
    }
    if (!shown) return;
    std::string id = std::to_string(animalID);
    if (animalView) {
        // Cow with id 3 asks for "Cow_3"; the rotation reset clears any turn left from the
        // previous variant.
        animalView->SetModel(EnumName(type), EnumName(type) + "_" + id);
        animalView->ResetRot();
    }
    if (productView) productView->SetModel("Product", FactoryCtrl::GetProductGOStr(type, animalID));
}
