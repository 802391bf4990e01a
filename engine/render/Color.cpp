/*
 * Turns colour text into a Color: text without a leading # is looked up by name in any case, the
 * rest is read as hex digits. The result is written only on success, so a caller's default
 * survives bad text. Nothing is trimmed, so a stray space makes the text fail.
 */
#include "engine/render/Color.h"

#include <array>
#include <cctype>
#include <string>

namespace eng {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct Named {
    const char* name;
    Color color;
};

constexpr std::array<Named, 13> kNames{{
    {"black", {0, 0, 0, 1}},       {"white", {1, 1, 1, 1}},       {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},    {"lime", {0, 1, 0, 1}},        {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},      {"cyan", {0, 1, 1, 1}},        {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.647f, 0, 1}},
    {"clear", {0, 0, 0, 0}},
}};

}  // namespace

bool Color::FromHtml(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        std::string lower;
        for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& n : kNames) {
            if (lower == n.name) {
                out = n.color;
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    // Alpha starts at 255, so the forms with three and six digits come out opaque.
    std::array<int, 4> channel{0, 0, 0, 255};
    bool shortForm = n <= 4;
    size_t count = shortForm ? n : n / 2;
    for (size_t i = 0; i < count; ++i) {
        int hi = HexDigit(hex[shortForm ? i : i * 2]);
        // A short digit stands for both halves of its byte: "#f80" gives 15 * 16 + 15 = 255, then
        // 8 * 16 + 8 = 136, then 0.
        int lo = shortForm ? hi : HexDigit(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return false;
        channel[i] = hi * 16 + lo;
    }
    out = Rgba8(static_cast<uint8_t>(channel[0]), static_cast<uint8_t>(channel[1]), static_cast<uint8_t>(channel[2]),
                static_cast<uint8_t>(channel[3]));
    return true;
}

}  // namespace eng
