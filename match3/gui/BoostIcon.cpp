/*
 * Shows one booster button and reads its count from the local save. The icon keeps no copy of the
 * number, so after SetCount a label stays old until Refresh or UnLockBoost runs.
 */
#include "match3/gui/BoostIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/save/LocalSave.h"
#include "framework/util/Util.h"

namespace {
// These names become part of the save keys, so changing one cuts the booster off from its stored
// count. Types without a case share the name None.
const char* TypeName(SSBoostType t) {
    switch (t) {
        case SSBoostType::ExtraMoves: return "ExtraMoves";
        case SSBoostType::Packages: return "Packages";
        case SSBoostType::Stripes: return "Stripes";
        case SSBoostType::ExtraTime: return "ExtraTime";
        case SSBoostType::Bomb: return "Bomb";
        case SSBoostType::MulticolorCandy: return "MulticolorCandy";
        case SSBoostType::FreeMove: return "FreeMove";
        case SSBoostType::ExplodeArea: return "ExplodeArea";
        case SSBoostType::Marmalade: return "Marmalade";
        default: return "None";
    }
}
}  // namespace

// For example, Bomb gives "Match3GameBoost_Bomb".
std::string BoostIcon::Key(SSBoostType type) { return std::string(BOOST_KEY) + TypeName(type); }
int BoostIcon::Count(SSBoostType type) { return LocalSave::GetInt(Key(type), 0); }
void BoostIcon::SetCount(SSBoostType type, int value) { LocalSave::SetInt(Key(type), value); }

BoostIcon::BoostIcon(eng::GameObject* root, SSBoostType t) : type(t), go(root) {
    button = root ? root->GetComponent<eng::Button>() : nullptr;
    boostCount = Util::GetChildControl<eng::Text>(root, "counter/Text");
    plus = root ? root->Find("plus") : nullptr;
    counter = root ? root->Find("counter") : nullptr;
    Lock = root ? root->Find("Lock") : nullptr;
    Indicator = root ? root->Find("Indicator") : nullptr;
}

void BoostIcon::ShowPlus(bool show) {
    Util::SetActiveExpend(plus, show);
    Util::SetActiveExpend(counter, !show);
}

// A button without a Lock child counts as unlocked.
bool BoostIcon::IsLocked() const { return Lock && Lock->activeSelf(); }

void BoostIcon::LockBoost() {
    Util::SetActiveExpend(Lock, true);
    Util::SetActiveExpend(Indicator, false);
}

void BoostIcon::UnLockBoost() {
    Util::SetActiveExpend(Lock, false);
    Util::SetActiveExpend(Indicator, true);
    Refresh();
}

void BoostIcon::Refresh() {
    if (boostCount) boostCount->SetText(std::to_string(BoostCount()));
    // The two badges exclude each other: a count of 0 shows the plus, 1 or more shows the counter.
    ShowPlus(BoostCount() < 1);
}
