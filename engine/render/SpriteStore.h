#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

// Sprites by resource path: "Atlas/UI/coin_02" is data/Atlas/UI/coin_02.png. An optional
// data/Atlas/UI/coin_02.json {"border": [left, bottom, right, top]} gives the nine-slice border.
// Loaded sprites are kept; a miss logs one error line per path.
class SpriteStore {
public:
    SpriteStore(Renderer& renderer, std::string dataDir);

    // nullptr when the file is missing, unreadable or the path leaves the data folder.
    std::shared_ptr<Sprite> Load(const std::string& path);
    // The sprite, or the magenta checker placeholder (marked placeholder, with the path) on a miss.
    std::shared_ptr<Sprite> LoadOrPlaceholder(const std::string& path);
    std::shared_ptr<Sprite> Placeholder();

    const std::string& dataDir() const { return dataDir_; }

private:
    std::shared_ptr<Sprite> LoadFile(const std::string& path);

    Renderer& renderer_;
    std::string dataDir_;
    std::map<std::string, std::shared_ptr<Sprite>> loaded_;
    std::set<std::string> missing_;
    std::map<std::string, std::shared_ptr<Sprite>> placeholders_;
    std::shared_ptr<Texture> checker_;
};

}  // namespace eng
