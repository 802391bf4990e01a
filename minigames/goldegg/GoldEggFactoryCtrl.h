#pragma once
#include "framework/core/SceneSingleton.h"

namespace GoldEggFactory {

// The golden-egg factory's 3D scene: built on first entry and kept; mirrors the model.
class GoldEggFactoryCtrl : public SceneSingleton<GoldEggFactoryCtrl> {
public:
    void Show(bool start);
};

}  // namespace GoldEggFactory
