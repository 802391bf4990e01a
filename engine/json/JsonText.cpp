#include "engine/json/JsonText.h"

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

bool JsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Characters that end or start a token on their own, so no space is needed beside them.
bool Delimits(char c) { return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"'; }

}  // namespace

std::string WithoutJsonWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            out += c;
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (JsonSpace(c)) {
            size_t next = i;
            while (next < text.size() && JsonSpace(text[next])) ++next;
            if (!out.empty() && next < text.size() && !Delimits(out.back()) && !Delimits(text[next])) out += ' ';
            i = next - 1;
        } else {
            out += c;
            inString = c == '"';
        }
    }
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
