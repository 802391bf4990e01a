/*
 * Shrinks a label's font until the text fits its rectangle's width, checking in LateUpdate. The
 * text version and width last fitted are remembered, so an unchanged frame ends after two
 * comparisons.
 */
#include "framework/window/CaptionFit.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

// The text's width in interface units at the font size; negative when nothing can measure it.
float TextWidth(const std::string& text, int fontSize) {
    auto* ui = eng::Runtime::Current().Get<eng::UISystem>();
    if (!ui) return -1;
    eng::TextRequest request;
    request.runs = {{text, eng::Color::White()}};
    request.pixelSize = fontSize;
    return static_cast<float>(ui->renderer().TextWidth(request));
}

}  // namespace

// Small, so it inlines into the steady frame; the lookup stays out of line.
inline float CaptionFit::Width() {
    eng::RectTransform* rect = rect_.get();
    if (!rect) rect = FindRect();
    return rect ? rect->size().x : 0;
}

eng::RectTransform* CaptionFit::FindRect() {
    eng::RectTransform* rect = gameObject()->GetComponent<eng::RectTransform>();
    rect_ = rect;
    return rect;
}

void CaptionFit::LateUpdate() {
    if (!text_ && !FindText()) return;
    const float width = Width();
    const uint64_t version = text_->textVersion();
    if (version == fittedVersion_ && width == fittedWidth_) return;  // the steady frame
    Fit(width, version);
}

bool CaptionFit::FindText() {
    text_ = gameObject()->GetComponent<eng::Text>();
    if (!text_) return false;
    // Read before Fit first writes fontSize; otherwise a shrunken size would become the base and
    // shorter text could not grow back.
    baseSize_ = text_->fontSize;
    return true;
}

void CaptionFit::Fit(float width, uint64_t version) {
    // The version can move on while the text stays equal; then only the version is stored and
    // nothing is measured.
    const bool sameText = version == fittedVersion_ || text_->text() == fitted_;
    fittedVersion_ = version;
    if (sameText && width == fittedWidth_) return;
    fitted_ = text_->text();
    fittedWidth_ = width;
    int size = baseSize_;
    // From 20 with a minimum of 12, sizes 20 down to 13 are measured at most; 12 is taken
    // unmeasured. A negative width leaves the base size.
    while (size > minFontSize) {
        float needed = TextWidth(fitted_, size);
        if (needed < 0 || needed <= width) break;
        --size;
    }
    text_->fontSize = size;
}

