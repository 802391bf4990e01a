#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Rewrites single-quoted strings as double-quoted ones, so documents written in that
// style parse as JSON. Text inside double-quoted strings is left alone.
std::string SingleQuotesToDouble(std::string_view text);

// The document without the whitespace between its tokens (kept inside strings, and as one space
// between two values it alone separates, so a broken document stays broken): the parser reads
// pretty-printed templates, two thirds indentation, in about half the time.
std::string WithoutJsonWhitespace(std::string_view text);

// Drops every "#" and the rest of its line.
std::string StripHashComments(std::string_view text);

// Parses a document, single quotes allowed. On failure returns nothing and sets error.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);

}  // namespace eng
