/*
 * Looks up colours for the sprite drawings in a parsed JSON theme. Load must succeed first, since
 * Colour indexes the palette in the document that Load stored. A failed lookup does not stop the
 * caller: it adds a line to problems_ and returns grey, so one run can gather every bad name
 * before the caller decides what to do.
 */
#include "tools/assetgen/Theme.h"

#include <fstream>
#include <sstream>

namespace assetgen {

namespace {
const Rgba kUnknown{0.5f, 0.5f, 0.5f, 1};
}

bool Theme::Load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // turns into an error message.
    doc_ = nlohmann::json::parse(in, nullptr, false);
    if (doc_.is_discarded() || !doc_.is_object() || !doc_.contains("palette") || !doc_["palette"].is_object()) {
        error = file + " is not a theme document with a palette";
        return false;
    }
    return true;
}

Rgba Theme::Colour(const std::string& nameOrHex) {
    if (!nameOrHex.empty() && nameOrHex[0] == '#') {
        if (auto c = Rgba::Parse(nameOrHex)) return *c;
        problems_.push_back("malformed colour " + nameOrHex);
        return kUnknown;
    }
    const auto& palette = doc_["palette"];
    auto it = palette.find(nameOrHex);
    if (it == palette.end() || !it->is_string()) {
        problems_.push_back("no palette colour " + nameOrHex);
        return kUnknown;
    }
    if (auto c = Rgba::Parse(it->get<std::string>())) return *c;
    problems_.push_back("malformed palette colour " + nameOrHex);
    return kUnknown;
}

Rgba Theme::StyleColour(const std::string& dottedKey) {
    const nlohmann::json* node = &doc_;
    std::stringstream keys(dottedKey);
    for (std::string key; std::getline(keys, key, '.');) {
        if (!node->is_object() || !node->contains(key)) {
            problems_.push_back("no style value " + dottedKey);
            return kUnknown;
        }
        // The const operator[] needs an existing key, which the contains test above ensures.
        node = &(*node)[key];
    }
    if (!node->is_string()) {
        problems_.push_back("style value " + dottedKey + " is not a colour");
        return kUnknown;
    }
    // The string may be a palette name or a "#" value, as Colour accepts both.
    return Colour(node->get<std::string>());
}

}  // namespace assetgen
