/*
 * Splits colour-tagged text into runs in one pass, with a stack of colours whose top paints the
 * text being gathered. That text is flushed into a run before the stack changes, so it keeps the
 * colour it was read under. Strip joins the texts of the same parse.
 */
#include "engine/render/RichText.h"

#include <string>

namespace eng {

namespace {

// Reads a colour tag at text[pos] ('<'); on success sets length and, for an opening tag, color.
bool ReadTag(std::string_view text, size_t pos, size_t& length, bool& closing, Color& color) {
    size_t end = text.find('>', pos);
    if (end == std::string_view::npos) return false;
    std::string_view body = text.substr(pos + 1, end - pos - 1);
    length = end - pos + 1;
    if (body == "/color") {
        closing = true;
        return true;
    }
    constexpr std::string_view kOpen = "color=";
    if (!body.starts_with(kOpen)) return false;
    std::string_view value = body.substr(kOpen.size());
    // The size check keeps a lone quote mark from passing as both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    closing = false;
    return Color::FromHtml(value, color);
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        // Text on both sides of a tag that repeats the current colour becomes one run.
        if (!runs.empty() && runs.back().color == stack.back()) {
            runs.back().text += current;
        } else {
            runs.push_back({current, stack.back()});
        }
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t length = 0;
        bool closing = false;
        Color color;
        // A closing tag with just the base colour on the stack stays as text, so the stack is
        // never empty and back() stays valid.
        if (text[i] == '<' && ReadTag(text, i, length, closing, color) && !(closing && stack.size() == 1)) {
            flush();
            if (closing) {
                stack.pop_back();
            } else {
                // Alpha is scaled by the base's, not by the enclosing tag's: with a base alpha of
                // 0.5, a tag of alpha 0.5 gives 0.25 at any depth.
                stack.push_back(color.WithAlpha(color.a * base.a));
            }
            i += length;
            continue;
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const auto& run : Parse(text, Color::White())) out += run.text;
    return out;
}

}  // namespace eng
