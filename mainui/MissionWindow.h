#pragma once
#include <vector>

#include "framework/bus/Send.h"
#include "framework/window/BaseWindowWrapper.h"

class MissionInfo;
namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

// The three mission slots: each with its task, progress and a collect button paying diamonds.
class MissionWindow : public BaseWindowWrapper<MissionWindow> {
public:
    struct Slot {
        eng::GameObject* go = nullptr;
        eng::Text* txtDesc = nullptr;
        eng::Image* imgFill = nullptr;
        eng::Text* txtFill = nullptr;
        eng::Button* btnGet = nullptr;
        eng::Text* txtReward = nullptr;
        eng::GameObject* unActive = nullptr;
    };

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Refresh();
    // The target the description shows, in money text.
    static std::string DescValue(const MissionInfo& info);

    eng::Button* btnClose = nullptr;
    std::vector<Slot> slots;

private:
    void OnCollect(int index);
    void OnChange(const Payload&) { Refresh(); }
};
