#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Anchor.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A label. The rasterised text is kept and drawn again until the text, the size, the
// colour, the wrapping width or the alignment changes; alpha changes cost nothing.
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    int fontSize = 24;
    Anchor alignment = Anchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool richText = true;
    float lineSpacing = 1.0f;

    const std::string& text() const { return text_; }
    void SetText(std::string text) {
        text_ = std::move(text);
        ++textVersion_;
    }
    // Changes on every SetText, so a reader compares the text again only after one.
    uint64_t textVersion() const { return textVersion_; }

    void Draw(Renderer& renderer, const UIDrawState& state) override;
    // The lines as last drawn, placed in the rectangle by the alignment; the whole rectangle
    // when the text changed since.
    std::optional<Rect> DrawnRect(const UIDrawState& state) const override;
    // How many times the text was rasterised (for tests and profiling).
    int renderCount() const { return renderCount_; }

private:
    // A block of the size (own units) placed in the rectangle by the alignment.
    Rect Placed(const Rect& r, glm::vec2 size) const;

    struct Key {
        std::string text;
        int pixelSize = 0;
        int maxWidth = 0;
        int align = 0;
        float lineSpacing = 0;
        bool rich = false;
        float r = 0, g = 0, b = 0;
    };

    std::string text_;
    uint64_t textVersion_ = 0;
    Key cachedKey_;
    TextImage cached_;
    bool hasCache_ = false;
    int renderCount_ = 0;
    // The size of the block the last draw showed (nullopt: none), for the text of that version.
    std::optional<glm::vec2> drawnSize_;
    uint64_t drawnVersion_ = ~uint64_t{0};
};

}  // namespace eng
