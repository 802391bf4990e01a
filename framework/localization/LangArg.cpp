/*
 * Copies a text once from left to right, replacing numbered placeholders; inserted argument text
 * is not scanned again.
 */
#include "framework/localization/LangArg.h"

#include <cctype>

std::string FormatLangText(std::string_view text, const LangArgs& args) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            std::string_view inner = close == std::string_view::npos ? std::string_view() : text.substr(i + 1, close - i - 1);
            // At most five digits, so stoul cannot overflow. "{}", "{a}" and "{123456}" stay as
            // written.
            bool digits = !inner.empty() && inner.size() < 6;
            for (char c : inner) digits = digits && std::isdigit(static_cast<unsigned char>(c));
            if (digits) {
                size_t index = std::stoul(std::string(inner));
                if (index < args.size()) {
                    out += args[index].text;
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is copied, so "{{0}" still fills its inner placeholder.
        out += text[i++];
    }
    return out;
}
