#include "engine/json/JsonText.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace eng {

std::string SingleQuotesToDouble(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char quote = 0;  // the quote of the string we are in, or 0
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote == 0) {
            if (c == '\'' || c == '"') {
                quote = c;
                out += '"';
            } else {
                out += c;
            }
            continue;
        }
        if (c == '\\' && i + 1 < text.size()) {
            char next = text[i + 1];
            ++i;
            if (quote == '\'' && next == '\'') {
                out += '\'';  // \' needs no escape inside double quotes
            } else {
                out += c;
                out += next;
            }
            continue;
        }
        if (c == quote) {
            quote = 0;
            out += '"';
        } else if (c == '"') {
            out += "\\\"";  // a double quote inside a single-quoted string
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// What a character outside strings is to the compactor.
enum : uint8_t { kKept, kSpace, kQuote };
constexpr std::array<uint8_t, 256> kCharClass = [] {
    std::array<uint8_t, 256> classes{};
    for (unsigned char c : {' ', '\t', '\n', '\r'}) classes[c] = kSpace;
    classes['"'] = kQuote;
    return classes;
}();
uint8_t ClassOf(char c) { return kCharClass[static_cast<unsigned char>(c)]; }
bool JsonSpace(char c) { return ClassOf(c) == kSpace; }
// Characters that end or start a token on their own, so no space is needed beside them.
bool Delimits(char c) { return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"'; }

}  // namespace

// Written through a pointer and copying strings whole: templates run to hundreds of kilobytes.
std::string WithoutJsonWhitespace(std::string_view text) {
    std::string out(text.size(), '\0');
    char* const begin = out.data();
    char* o = begin;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        while (p < end && ClassOf(*p) == kKept) *o++ = *p++;
        if (p == end) break;
        if (*p == '"') {
            const char* q = p + 1;
            // An escape skips the character after it; one left open at the end stops there.
            while (q < end && *q != '"') q += *q == '\\' && end - q > 1 ? 2 : 1;
            q = q < end ? q + 1 : end;
            std::memcpy(o, p, static_cast<size_t>(q - p));
            o += q - p;
            p = q;
        } else {  // whitespace
            const char* q = p;
            while (q < end && JsonSpace(*q)) ++q;
            if (o != begin && q < end && !Delimits(o[-1]) && !Delimits(*q)) *o++ = ' ';
            p = q;
        }
    }
    out.resize(static_cast<size_t>(o - begin));
    return out;
}

std::string StripHashComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inComment = false;
    for (char c : text) {
        if (c == '\n' || c == '\r') inComment = false;
        else if (c == '#') inComment = true;
        if (!inComment) out += c;
    }
    return out;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    try {
        return nlohmann::json::parse(SingleQuotesToDouble(text));
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace eng
