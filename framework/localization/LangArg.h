#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Culture.h"

// One value for a "{n}" placeholder, held as its en-US text.
struct LangArg {
    LangArg(std::string_view value) : text(value) {}  // NOLINT: implicit by design
    LangArg(const std::string& value) : text(value) {}  // NOLINT
    LangArg(const char* value) : text(value ? value : "") {}  // NOLINT
    LangArg(int value) : text(std::to_string(value)) {}  // NOLINT
    LangArg(int64_t value) : text(std::to_string(value)) {}  // NOLINT
    LangArg(double value) : text(eng::culture::FormatDouble(value)) {}  // NOLINT
    LangArg(float value) : text(eng::culture::FormatFloat(value)) {}  // NOLINT
    std::string text;
};
using LangArgs = std::vector<LangArg>;

// Fills "{0}", "{1}", ... with the arguments' texts; a placeholder without an argument stays
// as written. The text is data, never a format string.
std::string FormatLangText(std::string_view text, const LangArgs& args);
