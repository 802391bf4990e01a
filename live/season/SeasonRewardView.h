#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "framework/refdata/RewardType.h"

class SeasonRewardInfo;
namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// One level row of the reward track: the free and the premium side with their claim buttons.
// Cells are recycled; SetData rebinds a cell to another row.
class SeasonRewardView : public eng::Component {
public:
    void Init(eng::GameObject* cell);
    void SetData(SeasonRewardInfo* _info);
    void Refresh();
    void OnClaimClick();
    void OnPremiumClaimClick();
    void CollectPremium();

    // Takes one side of a row and starts the feedback of what it gave, from pos.
    static void Collect(SeasonRewardInfo* info, bool isExtra, const eng::Vec3& pos);
    static void CollectCallBack(RewardType type, int value, const eng::Vec3& pos);
    static std::string CountText(RewardType type, int value, bool isExtra);

    eng::GameObject* boundCell = nullptr;
    eng::Text* txtLv = nullptr;
    eng::GameObject* imgLock = nullptr;
    eng::GameObject* imgLvLock = nullptr;
    eng::GameObject* curLine = nullptr;
    eng::GameObject* FreeTr = nullptr;
    eng::Image* imgFreeIcon = nullptr;
    eng::GameObject* imgFreeGet = nullptr;
    eng::Text* txtFreeCount = nullptr;
    eng::Button* btnFreeClaim = nullptr;
    eng::GameObject* premiumTr = nullptr;
    eng::Image* imgPremiumIcon = nullptr;
    eng::GameObject* imgPremiumGet = nullptr;
    eng::Text* txtPremiumCount = nullptr;
    eng::Button* btnPremiumClaim = nullptr;
    eng::GameObject* imgSpecial = nullptr;
    SeasonRewardInfo* info = nullptr;
    bool isPremium = false;
};
