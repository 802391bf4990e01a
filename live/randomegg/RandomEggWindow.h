#pragma once
#include <map>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/refdata/AnimalType.h"
#include "framework/window/BaseWindowWrapper.h"
#include "live/randomegg/RandomEggRare.h"

namespace eng {
class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace eng
class TavoUIObject3D;

// The rainbow egg's reveal: the egg breaks, the drawn animal variant shows beside the floor's
// present one, and the player may put it on the floor (free while the day's free eggs last,
// else for a video). The first egg walks the player through the offer.
class RandomEggWindow : public BaseWindowWrapper<RandomEggWindow> {
public:
    static void OpenWindow(int floorID, int productID, RandomEggRare rare, float profit, bool isFree, bool isGuide);
    static bool IsShowing();
    static const char* RareColor(RandomEggRare rare);
    // "Grade_0n@2x" of a rarity above Common; empty for Common.
    static std::string RareBadge(RandomEggRare rare);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnCancelClick();
    void OnReplaceClick();
    void OnGuideClick();
    // Puts the variant on the floor: weight, floor card, the flight to the floor, the book.
    void SuccessAD();
    void ShowGuide();

    eng::Button* btnCancel = nullptr;
    eng::Button* btnReplace = nullptr;
    eng::Image* imgAD = nullptr;
    eng::GameObject* eggPageTr = nullptr;
    eng::Animator* animEgg = nullptr;
    eng::GameObject* psEggOpen = nullptr;
    eng::GameObject* animalPageTr = nullptr;
    eng::Text* txtFloor = nullptr;
    eng::Image* imgRare = nullptr;
    eng::Text* txtGrade = nullptr;
    eng::Text* txtNewIncome = nullptr;
    eng::Text* txtProfit = nullptr;
    eng::Text* txtOldGrade = nullptr;
    eng::Text* txtOldIncome = nullptr;
    eng::Text* txtOldProfit = nullptr;
    std::map<RandomEggRare, eng::GameObject*> psRareDic;
    eng::GameObject* animalModelParent = nullptr;
    glm::vec3 animalModelScale{1.0f};
    glm::vec3 animalModelHome{0.0f};  // its place in the "New" plate
    std::map<AnimalType, TavoUIObject3D*> animalDic;
    std::map<AnimalType, TavoUIObject3D*> oldAnimalDic;
    eng::Button* btnGuide = nullptr;
    std::vector<eng::GameObject*> guideList;
    std::vector<eng::Canvas*> guideCanvasList;
    float eggAnimTime = 0;

    int curFloorID = 1;
    int productID = 1;
    RandomEggRare curRare = RandomEggRare::Common;
    float profit = 1;
    bool isFree = false;
    bool isGuide = false;
    AnimalType animalType = AnimalType::Chicken;
    int curGuideID = 0;

private:
    void Fill();
    void ShowVariant(std::map<AnimalType, TavoUIObject3D*>& views, int id);
    void Reveal();
    void PlayEggOpen();
    void SetGuideSorting(bool on);
    void FlyToFloor();

    eng::Tween scaleTween_;
    eng::Tween moveTween_;
    eng::Tween burstTween_;
    int reveal_ = 0;  // the opening the running reveal belongs to
};
