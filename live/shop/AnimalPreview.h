#pragma once
#include "framework/refdata/AnimalType.h"

namespace eng {
class Image;
}

// The 2D stand-in of an animal variant's 3D preview: the animal's sprite tinted by variant.
// The 3D interface object replaces this once it exists.
class AnimalPreview {
public:
    static void Show(eng::Image* image, AnimalType type, int animalID);
};
