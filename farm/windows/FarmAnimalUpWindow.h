/*
 * Declares a window that owns its row views but only points at the pen's view and data, which must
 * outlive its use of them.
 */
#pragma once
#include <memory>
#include <vector>

#include "farm/windows/FarmAnimalUpView.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

class FarmAnimalInfo;
class FarmAnimalView;

// The pen upgrade window: the animal count and the income level of a bought pen.
class FarmAnimalUpWindow : public BaseWindowWrapper<FarmAnimalUpWindow> {
public:
    static void OpenWindow(FarmAnimalView* view, FarmAnimalInfo* info);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Refresh();

    eng::Button* btnClose = nullptr;
    eng::GameObject* rowTemplate = nullptr;
    std::vector<std::unique_ptr<FarmAnimalUpView>> viewList;
    FarmAnimalView* animalView = nullptr;
    FarmAnimalInfo* animalInfo = nullptr;

private:
    // Ignores the payload, because Refresh rereads everything from animalInfo.
    void OnChange(const Payload&) { Refresh(); }
    // Static, so all instances share one pending pair and a later OpenWindow call overwrites an
    // earlier one.
    static inline FarmAnimalView* pendingView = nullptr;
    static inline FarmAnimalInfo* pendingInfo = nullptr;
};
