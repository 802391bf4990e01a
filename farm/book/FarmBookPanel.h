#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "farm/book/FarmBookBtn.h"
#include "farm/book/FarmBookView.h"
#include "framework/bus/BroadcastCallBack.h"

namespace eng {
class Button;
class RectTransform;
class Text;
}  // namespace eng

class FarmBookGroup;

// The collection book in the farm window: the book button with its new-entry badge slides
// the book open; tabs per animal; pages of entry cells turned by the page buttons. Driven by
// the farm window's lifecycle.
class FarmBookPanel : public eng::Component {
public:
    static constexpr float moveTime = 0.25f;
    static constexpr float pageTime = 0.2f;

    void InitCtrl();
    void OnPreOpen() {}
    void OnOpen();
    void InitMsg();
    void ClearMsg();

    void ChangeAnimal(AnimalType type);
    void RefreshGroup();
    void Refresh(const Payload& = {});
    void RefreshTabs();
    void ShowBook(bool show, bool anim);
    void MovePage(int offset);
    int cellsPerPage() const { return static_cast<int>(viewList.size()); }

    eng::RectTransform* bookBg = nullptr;
    eng::Button* btnBook = nullptr;
    eng::GameObject* tipTr = nullptr;
    eng::Text* txtTip = nullptr;
    std::vector<std::unique_ptr<FarmBookBtn>> btnList;
    eng::Button* btnPre = nullptr;
    eng::Button* btnNext = nullptr;
    eng::GameObject* viewParent = nullptr;
    std::vector<std::unique_ptr<FarmBookView>> viewList;
    eng::Button* btnClose = nullptr;

    glm::vec2 defaultBGPos{0.0f};
    glm::vec2 offsetBGPos{0.0f, 730.0f};
    bool showBook = false;
    AnimalType curAnimal = AnimalType::Chicken;
    FarmBookGroup* curGroup = nullptr;
    int curPage = 1;
    int maxPage = 1;
    bool inMove = false;
    float offsetX = 750;

private:
    void SetPageX(float x);
    float PageX() const;

    eng::Tween bookTween;
    eng::Tween pageTween;
};
