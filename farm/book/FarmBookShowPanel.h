#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "farm/book/FarmBookShowView.h"

namespace eng {
class Button;
class EventTrigger;
struct PointerEventData;
}  // namespace eng

class FarmBookInfo;

// The preview of one recorded variant: the animal in 3D with its product, turned by dragging,
// with buttons that step through every recorded variant of every animal.
class FarmBookShowPanel : public eng::Component {
public:
    static constexpr float dragMul = 0.5f;

    void InitCtrl(std::function<void()> action = {});
    void OnPreOpen() {}
    void OnOpen() {}
    void InitMsg();
    void ClearMsg();

    void Show(AnimalType type, int id);
    void Refresh();
    void ShowPage();
    void OnPointerDown(eng::PointerEventData& data);
    void OnDrag(eng::PointerEventData& data);

    eng::GameObject* bgTr = nullptr;
    eng::Button* btnClose = nullptr;
    eng::Button* btnPre = nullptr;
    eng::Button* btnNext = nullptr;
    eng::EventTrigger* etCtrl = nullptr;
    std::vector<FarmBookShowView> viewList;
    AnimalType curAnimalType = AnimalType::Chicken;
    int animalID = 0;
    FarmBookShowView* curView = nullptr;
    std::vector<FarmBookInfo*> canUseList;
    int curPage = 0;
    int maxPage = 1;
    glm::vec3 rotEuler{0.0f};
    glm::vec2 inputPos{0.0f};
    std::function<void()> closeAction;

private:
    int downId_ = -1, dragId_ = -1;
};
