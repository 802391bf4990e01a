#pragma once
#include <map>
#include <memory>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/refdata/AnimalType.h"
#include "framework/window/BaseWindowWrapper.h"
#include "farm/windows/FarmMiniGameUIView.h"

namespace eng {
class Button;
}  // namespace eng

class BaseMiniGameCtrl;

// The heads-up window over a running farm game: the overlay of the game's animal with its
// count and gesture hint. It has no way out: its close button stays hidden.
class FarmMiniGameWindow : public BaseWindowWrapper<FarmMiniGameWindow> {
public:
    static void OpenWindow(BaseMiniGameCtrl* game);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void RefreshCount(const Payload& = {});
    FarmMiniGameUIView* activeView() const;

    eng::Button* btnClose = nullptr;
    BaseMiniGameCtrl* miniGameCtrl = nullptr;
    std::map<AnimalType, std::unique_ptr<FarmMiniGameUIView>> uiDic;

protected:
    void Update() override;

private:
    static inline BaseMiniGameCtrl* pendingGame = nullptr;
};
