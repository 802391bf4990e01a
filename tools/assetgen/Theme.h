#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Color.h"

namespace assetgen {

// The shared UI theme: a palette of named colours and the styles that use them.
class Theme {
public:
    // False with the reason when the file is missing or malformed.
    bool Load(const std::string& file, std::string& error);

    // A palette name or a "#RRGGBB" value; grey, with the problem noted, when unknown.
    Rgba Colour(const std::string& nameOrHex);
    // The colour named by a style key ("buttons.green.fill").
    Rgba StyleColour(const std::string& dottedKey);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    nlohmann::json doc_;
    std::vector<std::string> problems_;
};

}  // namespace assetgen
