#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Culture.h"

// Whole numbers of a comma-separated cell; pieces that are not whole numbers are left out.
inline std::vector<int> ParseIntList(std::string_view text) {
    std::vector<int> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        if (auto value = eng::culture::ParseInt(text.substr(start, end - start))) out.push_back(*value);
        start = end + 1;
    }
    return out;
}
