#pragma once
#include <functional>

#include "framework/refdata/AnimalType.h"
#include "mainui/LaterWindow.h"

// Placeholder until the new-animal reveal lands: it says so and goes straight to the step after it.
class NewChickenWindow {
public:
    static void ShowWindow(AnimalType /*type*/, int /*animalID*/, int /*floorID*/, std::function<void()> closeAction) {
        LaterWindow::Open("NewChickenWindow");
        if (closeAction) closeAction();
    }
};
