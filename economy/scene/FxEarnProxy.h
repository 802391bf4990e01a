#pragma once
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

// A floating "+amount" over a floor for 2 s; then it hides and hands itself back.
class FxEarnProxy : public eng::Component {
public:
    void Init(std::function<void(FxEarnProxy*)> recycle, float scale);
    void Use(double gain, bool showIcon);
    void Recycle();
    std::string text() const;

    bool canUse = true;
    double lastShow = -1;
    std::string valueStr;
    float curTime = 0;
    float waitTime = 2;
    std::function<void(FxEarnProxy*)> recycleAction;

protected:
    void Update() override;

private:
    eng::Text* txtEarn = nullptr;
};
