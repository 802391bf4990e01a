#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

// Keeps a one-line label inside its rectangle's width: when its text changes (a language
// change) the font steps down from the template's size until the text fits, never below minFontSize.
class CaptionFit : public eng::Component {
public:
    int minFontSize = 12;

    void LateUpdate() override;

private:
    eng::Text* text_ = nullptr;
    int baseSize_ = 0;
    std::string fitted_;
    float fittedWidth_ = -1;
};
