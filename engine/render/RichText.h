#pragma once
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// Colour tags in label texts: <color=#11ca12>…</color>, also with the value in double or
// single quotes and with colour names. Tags nest; an unclosed tag runs to the end; a tag
// that does not parse stays in the text as it is.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, Color base);
    // The text with its colour tags removed.
    static std::string Strip(std::string_view text);
};

}  // namespace eng
