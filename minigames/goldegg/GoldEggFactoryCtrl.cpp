#include "minigames/goldegg/GoldEggFactoryCtrl.h"

namespace GoldEggFactory {

void GoldEggFactoryCtrl::Show(bool start) { gameObject()->SetActive(start); }

}  // namespace GoldEggFactory
