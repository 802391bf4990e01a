#pragma once
namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class SpinInfo;

// One slice of the lucky wheel: its prize icon and amount, turned to its place.
class SpinView {
public:
    explicit SpinView(eng::GameObject* go);
    void SetData(SpinInfo* info, float angle);

    eng::GameObject* go;
    eng::Image* imgIcon = nullptr;
    eng::Text* txtCount = nullptr;
    SpinInfo* spinInfo = nullptr;
    float angle = 0;
};
