#pragma once
#include "framework/refdata/AnimalType.h"

class TavoUIObject3D;

// The preview's pair of 3D views for one animal type: the animal and its product.
class FarmBookShowView {
public:
    AnimalType animalType = AnimalType::Chicken;
    TavoUIObject3D* animalView = nullptr;
    TavoUIObject3D* productView = nullptr;

    // Shown only for the type given; then the views show the variant's templates.
    void Show(AnimalType type, int animalID);
};
