#pragma once
#include "framework/refdata/AnimalType.h"

namespace eng {
class GameObject;
}  // namespace eng

// The animal of an event level on a window: of the children "UIObject3D_Chicken",
// "UIObject3D_Cow" and "UIObject3D_Sheep" under a parent's "Animals", only the one of the type
// shows, tinted like the scene model of that variant id.
namespace EventAnimalView {
void Show(eng::GameObject* parent, AnimalType type, int animalID);
// Tints one animal picture like the scene model of that variant id.
void Tint(eng::GameObject* picture, AnimalType type, int animalID);
}
