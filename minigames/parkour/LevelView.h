#pragma once
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace ParkourGame {

class LevelProxy;

// One piece of the runner's track, moving towards the row, with its standing chickens.
class LevelView {
public:
    explicit LevelView(LevelProxy* track) : levelProxy(track) {}

    void SetDistance(float distance, int lv);
    void Clear();
    void OnUpdate();
    void MoveZ(float dis);
    static std::string GetRandomLevelType(int lv);
    static std::string TemplateName(int lv);

    LevelProxy* levelProxy;
    float distance = 0;
    float curDis = 0;
    eng::GameObject* levelGo = nullptr;
    std::vector<eng::GameObject*> animalList;

private:
    void Place();
    void DressAnimals();
};

}  // namespace ParkourGame
