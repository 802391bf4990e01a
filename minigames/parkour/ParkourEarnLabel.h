#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace eng {
class Camera;
class Text;
}  // namespace eng

namespace ParkourGame {

// A floating "+amount" over a laying chicken at the finish: rises for a second, then hands
// itself back.
class ParkourEarnLabel : public eng::Component {
public:
    void Init(eng::Camera* camera, std::function<void(ParkourEarnLabel*)> recycle);
    void Use(double value);

    static constexpr float showTime = 1.0f;

protected:
    void Update() override;

private:
    eng::Text* text_ = nullptr;
    float time_ = 0;
    std::function<void(ParkourEarnLabel*)> recycle_;
};

}  // namespace ParkourGame
