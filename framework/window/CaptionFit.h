#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
class Text;
}

// Keeps a one-line label inside its rectangle's width: when its text changes (a language
// change) the font steps down from the template's size until the text fits, never below minFontSize.
class CaptionFit : public eng::Component {
public:
    int minFontSize = 12;

    void LateUpdate() override;

private:
    // The width fitted for, read through its rectangle (found once while that lives).
    float Width();
    eng::RectTransform* FindRect();
    bool FindText();
    // Steps the font down from the template's size until the text fits the width.
    void Fit(float width, uint64_t version);

    eng::Text* text_ = nullptr;
    eng::Ref<eng::RectTransform> rect_;
    int baseSize_ = 0;
    std::string fitted_;
    uint64_t fittedVersion_ = ~uint64_t{0};  // the text's version last compared with fitted_
    float fittedWidth_ = -1;
};
