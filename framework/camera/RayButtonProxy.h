#pragma once
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

// Makes a scene object tappable through the main camera's ray: its object goes to the
// layer "Ray"; OnClick runs the attached handlers.
class RayButtonProxy : public eng::Component {
public:
    int AddClick(std::function<void()> action);
    void RemoveClick(int id);
    void ClearClick() { clickAction.clear(); }
    void OnClick();

    std::vector<std::pair<int, std::function<void()>>> clickAction;

protected:
    void Awake() override;

private:
    int nextId_ = 1;
};
