/*
 * Reads level documents, target rows and the target catalogue from JSON under one data directory,
 * and writes levels back to JSON. For play, the path is LoadLevel, which finds and parses the
 * document and attaches its target rows, then LoadlLevel, which builds cell layers and loads the
 * catalogue, then LoadForPlay, which copies the result and creates the counters. Each stage passes
 * a null pointer on when the one before it failed. Absent keys fall back to defaults, while a
 * value of the wrong type rejects the whole level.
 */
#include "match3/level/LoadingManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

#ifndef GAME_DATA_DIR
// Used when the build defines no directory; being relative, it is resolved against the process's
// working directory.
#define GAME_DATA_DIR "data"
#endif

using nlohmann::json;

namespace {
// On failure `out` is left untouched, which lets LoadLevel try a second path with the same string.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Takes the first two elements, so [4, 7, 9] gives {4, 7}; a missing key, a non-array or a shorter
// array gives `def`. Elements that are not numbers make get throw, which ParseLevel catches.
IntPair ReadInt2(const json& j, const char* key, IntPair def) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() < 2) return def;
    return {j[key][0].get<int>(), j[key][1].get<int>()};
}
FloatPair ReadFloat2(const json& j, const char* key, FloatPair def) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() < 2) return def;
    return {j[key][0].get<float>(), j[key][1].get<float>()};
}
SSSquareTypes ReadSquare(const json& j, const char* key, SSSquareTypes def) {
    SSSquareTypes t = def;
    if (j.contains(key) && j[key].is_string() && !ParseSquareType(j[key].get<std::string>(), t)) {
        eng::Log::Error(std::string("level: unknown square type ") + j[key].get<std::string>());
        // The parser was handed `t` by reference, so the default is put back in case a failed
        // parse changed it.
        t = def;
    }
    return t;
}

SquareBlocks ReadCell(const json& j) {
    SquareBlocks b;
    // A cell without this list keeps `blocks` empty, which is how ConvertToLayered recognises one
    // it must build from block and obstacle.
    for (auto& l : j.value("blocks", json::array())) {
        SquareTypeLayer layer;
        layer.squareType = ReadSquare(l, "squareType", SSSquareTypes::EmptySquare);
        layer.anotherSquare = l.value("anotherSquare", false);
        layer.originalPos = ReadInt2(l, "originalPos", {0, 0});
        layer.rotate = l.value("rotate", false);
        layer.size = ReadInt2(l, "size", {1, 1});
        b.blocks.push_back(layer);
    }
    b.block = ReadSquare(j, "block", SSSquareTypes::EmptySquare);
    b.blockLayer = j.value("blockLayer", 1);
    b.obstacle = ReadSquare(j, "obstacle", SSSquareTypes::NONE);
    b.obstacleLayer = j.value("obstacleLayer", 1);
    b.position = ReadInt2(j, "position", {0, 0});
    b.direction = ReadFloat2(j, "direction", {0, -1});
    b.enterSquare = j.value("enterSquare", false);
    b.isEnterTeleport = j.value("isEnterTeleport", false);
    b.teleportCoordinatesLinked = ReadInt2(j, "teleportCoordinatesLinked", {-1, -1});
    b.teleportCoordinatesLinkedBack = ReadInt2(j, "teleportCoordinatesLinkedBack", {-1, -1});
    if (j.contains("item") && j["item"].is_object()) {
        auto& it = j["item"];
        b.item.Color = it.value("Color", 0);
        SSItemsTypes t = SSItemsTypes::NONE;
        // A missing ItemType leaves NONE without a message, an unknown name is logged, and a value
        // that is not a string throws and fails the level.
        if (it.contains("ItemType") && !ParseItemType(it["ItemType"].get<std::string>(), t))
            eng::Log::Error("level: unknown item type " + it["ItemType"].get<std::string>());
        b.item.ItemType = t;
        // A non-empty Texture is enough for placesPiece to be true, even with ItemType NONE.
        b.item.Texture = it.value("Texture", std::string());
        b.item.order = it.value("order", 0);
    }
    return b;
}

// Enums are written by name, the form that ReadSquare and ParseItemType take back, so stored
// levels don't depend on the enums' numeric order.
json WriteCell(const SquareBlocks& b) {
    json j;
    json blocks = json::array();
    for (auto& l : b.blocks)
        blocks.push_back({{"squareType", SquareTypeName(l.squareType)},
                          {"anotherSquare", l.anotherSquare},
                          {"originalPos", {l.originalPos.x, l.originalPos.y}},
                          {"rotate", l.rotate},
                          {"size", {l.size.x, l.size.y}}});
    j["blocks"] = blocks;
    j["block"] = SquareTypeName(b.block);
    j["blockLayer"] = b.blockLayer;
    j["obstacle"] = SquareTypeName(b.obstacle);
    j["obstacleLayer"] = b.obstacleLayer;
    j["position"] = {b.position.x, b.position.y};
    j["direction"] = {b.direction.x, b.direction.y};
    j["enterSquare"] = b.enterSquare;
    j["teleportCoordinatesLinked"] = {b.teleportCoordinatesLinked.x, b.teleportCoordinatesLinked.y};
    j["item"] = {{"Color", b.item.Color}, {"ItemType", ItemTypeName(b.item.ItemType)}, {"Texture", b.item.Texture}};
    return j;
}
}  // namespace

// The static is initialised on the first call and returned by reference, so SetDataDir changes the
// path for later loads; files already read are not affected.
std::string& LoadingManager::DataDir() {
    static std::string dir = GAME_DATA_DIR;
    return dir;
}

void LoadingManager::SetDataDir(std::string dir) { DataDir() = std::move(dir); }

std::string LoadingManager::DataPath(const std::string& relative) { return DataDir() + "/" + relative; }

// Returns null for malformed text, a wrongly typed value or a level without boards. `source` only
// labels the log messages.
std::shared_ptr<LevelData> LoadingManager::ParseLevel(const std::string& text, const std::string& source) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check picks up.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        eng::Log::Error(source + ": malformed level document");
        return nullptr;
    }
    // Parsing no longer throws, but value() and get() still do when a key holds the wrong type.
    try {
        auto level = std::make_shared<LevelData>();
        level->levelNum = j.value("levelNum", 0);
        level->target.name = j.value("target", std::string("CollectItems"));
        level->targetIndex = j.value("targetIndex", 0);
        // Only the exact text "TIME" selects the time limit; any other string means MOVES.
        level->limitType = j.value("limitType", std::string("MOVES")) == "TIME" ? SSLIMIT::TIME : SSLIMIT::MOVES;
        level->limit = j.value("limit", 25);
        level->colorLimit = j.value("colorLimit", 5);
        level->star1 = j.value("star1", 100);
        level->star2 = j.value("star2", 300);
        level->star3 = j.value("star3", 500);
        level->enableMarmalade = j.value("enableMarmalade", false);
        level->selectedTutorial = j.value("selectedTutorial", 0);
        for (auto& s : j.value("subTargetsContainers", json::array())) {
            SubTargetContainer sub;
            sub.targetTemplate = s.value("targetTemplate", std::string());
            sub.count = sub.preCount = s.value("count", 0);
            sub.extraObject = s.value("extraObject", std::string());
            level->subTargetsContainers.push_back(sub);
        }
        for (auto& f : j.value("fields", json::array())) {
            FieldData field;
            field.subLevel = f.value("subLevel", 1);
            // Clamping keeps the cell count between 1 and 1024: a stored 0 becomes 1 and 40
            // becomes 32.
            field.maxRows = std::clamp(f.value("maxRows", 9), 1, 32);
            field.maxCols = std::clamp(f.value("maxCols", 9), 1, 32);
            field.noRegenLevel = f.value("noRegenLevel", false);
            field.bombTimer = f.value("bombTimer", 15);
            // A non-zero value stops ConvertToLayered from touching this board.
            field.layers = f.value("layers", 0);
            // A new FieldData already holds 81 default cells; without the clear, the cells read
            // here would be appended after them.
            field.levelSquares.clear();
            for (auto& c : f.value("levelSquares", json::array())) field.levelSquares.push_back(ReadCell(c));
            size_t cells = static_cast<size_t>(field.maxRows * field.maxCols);
            // GetBlock checks only rows and columns, so the vector must hold exactly maxRows *
            // maxCols cells. A 9 by 9 board with 80 cells gets one default cell at the end; one
            // with 82 loses its last.
            if (field.levelSquares.size() != cells) {
                eng::Log::Error(source + ": board has " + std::to_string(field.levelSquares.size()) + " cells, expected " +
                                std::to_string(cells));
                field.levelSquares.resize(cells);
            }
            level->fields.push_back(std::move(field));
        }
        if (level->fields.empty()) {
            eng::Log::Error(source + ": level has no board");
            return nullptr;
        }
        return level;
    } catch (const std::exception& e) {
        eng::Log::Error(source + ": bad level value: " + e.what());
        return nullptr;
    }
}

// The target is stored by name alone, since DeepCopy looks its full entry up again in the
// catalogue.
std::string LoadingManager::ToJson(const LevelData& level) {
    json j;
    j["levelNum"] = level.levelNum;
    j["target"] = level.target.name;
    j["limitType"] = level.limitType == SSLIMIT::TIME ? "TIME" : "MOVES";
    j["limit"] = level.limit;
    j["colorLimit"] = level.colorLimit;
    j["star1"] = level.star1, j["star2"] = level.star2, j["star3"] = level.star3;
    j["enableMarmalade"] = level.enableMarmalade;
    json subs = json::array();
    for (auto& s : level.subTargetsContainers)
        subs.push_back({{"targetTemplate", s.targetTemplate}, {"count", s.count}, {"extraObject", s.extraObject}});
    j["subTargetsContainers"] = subs;
    json fields = json::array();
    for (auto& f : level.fields) {
        json jf{{"subLevel", f.subLevel}, {"maxRows", f.maxRows}, {"maxCols", f.maxCols},
                {"noRegenLevel", f.noRegenLevel}, {"bombTimer", f.bombTimer}, {"layers", f.layers}};
        json cells = json::array();
        for (auto& c : f.levelSquares) cells.push_back(WriteCell(c));
        jf["levelSquares"] = cells;
        fields.push_back(jf);
    }
    j["fields"] = fields;
    return j.dump(1);
}

// Reads the file afresh on each call. A missing or malformed file gives an empty list, and
// InitTargetObjects then rejects every target row. Entries keep the file's order because rows
// refer to them by position, so inserting one in the middle shifts the meaning of later indexes.
std::vector<TargetContainer> LoadingManager::LoadTargetCatalogue() {
    std::vector<TargetContainer> out;
    std::string text;
    if (!ReadFile(DataPath("Levels/TargetEditorScriptable.json"), text)) {
        eng::Log::Error("Levels/TargetEditorScriptable: missing");
        return out;
    }
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.contains("targets")) {
        eng::Log::Error("Levels/TargetEditorScriptable: malformed");
        return out;
    }
    for (auto& t : j["targets"]) {
        TargetContainer c;
        c.name = t.value("name", std::string());
        c.localization.description = t.value("description", std::string());
        c.localization.failed = t.value("failed", std::string());
        std::string action = t.value("collectAction", std::string("Destroy"));
        // An unrecognised action falls through to Destroy, the same as a missing one.
        c.collectAction = action == "ReachBottom" ? SSCollectingTypes::ReachBottom
                          : action == "Spread"    ? SSCollectingTypes::Spread
                          : action == "Clear"     ? SSCollectingTypes::Clear
                                                  : SSCollectingTypes::Destroy;
        c.setCount = t.value("setCount", std::string("Manually")) == "FromLevel" ? SSSetCount::FromLevel : SSSetCount::Manually;
        c.CanSwithSublevel = t.value("CanSwithSublevel", false);
        for (auto& name : t.value("templates", json::array())) c.templates.push_back(name.get<std::string>());
        out.push_back(c);
    }
    return out;
}

// A missing file quietly yields no rows, whereas a malformed one is logged as well.
std::vector<TargetObject> LoadingManager::LoadTargetLevel(int level) {
    std::vector<TargetObject> out;
    std::string text;
    std::string rel = "Levels/Targets/TargetLevel" + std::to_string(level);
    if (!ReadFile(DataPath(rel + ".json"), text)) return out;
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.contains("targets")) {
        eng::Log::Error(rel + ": malformed");
        return out;
    }
    for (auto& t : j["targets"]) {
        TargetObject row;
        row.targetType = t.value("targetType", 0);
        for (auto& s : t.value("sprites", json::array()))
            row.sprites.push_back({s.value("icon", std::string()), s.value("uiSprite", false)});
        row.count = t.value("count", 0);
        row.NotFinishUntilMoveOut = t.value("NotFinishUntilMoveOut", false);
        row.ShowTheScore = t.value("ShowTheScore", false);
        out.push_back(row);
    }
    return out;
}

// The level's own file wins over the combined one. If that file can be read but not parsed, the
// combined file is not tried and the result is null.
std::shared_ptr<LevelData> LoadingManager::LoadLevel(int level) {
    std::string text;
    std::string rel = "Levels/Level_" + std::to_string(level);
    std::shared_ptr<LevelData> loaded;
    if (ReadFile(DataPath(rel + ".json"), text)) {
        loaded = ParseLevel(text, rel);
    } else if (ReadFile(DataPath("Levels/LevelScriptable.json"), text)) {
        json j = json::parse(text, nullptr, false);
        // Levels are numbered from 1 but the array from 0, so level 3 is element 2. The element is
        // dumped back to text because ParseLevel takes a string.
        if (!j.is_discarded() && j.contains("levels") && level >= 1 && level <= static_cast<int>(j["levels"].size()))
            loaded = ParseLevel(j["levels"][level - 1].dump(), "Levels/LevelScriptable");
    }
    if (!loaded) {
        eng::Log::Error(rel + ": level not found");
        return nullptr;
    }
    // The rows must be attached before DeepCopy, which carries them into the returned level.
    // DeepCopy also sets levelNum and Name from the requested number, whatever the document says.
    loaded->targetRows = LoadTargetLevel(level);
    return std::make_shared<LevelData>(loaded->DeepCopy(level));
}

std::shared_ptr<LevelData> LoadingManager::LoadlLevel(int currentLevel) {
    auto level = LoadLevel(currentLevel);
    if (!level) return nullptr;
    level->CheckLayers();
    // ParseLevel starts from a default LevelData with no catalogue; loading it here lets the next
    // DeepCopy match the target by name.
    level->LoadTargetObject();
    return level;
}

// Plays on a separate copy, so its boards and counters can change without touching the loaded
// level.
std::shared_ptr<LevelData> LoadingManager::LoadForPlay(int currentLevel, const std::shared_ptr<LevelData>&) {
    auto loaded = LoadlLevel(currentLevel);
    if (!loaded) return nullptr;
    auto play = std::make_shared<LevelData>(loaded->DeepCopy(currentLevel));
    play->LoadTargetObject();
    // Comes last because it needs both the catalogue and targetRows, and because DeepCopy would
    // have dropped counters made earlier.
    play->InitTargetObjects(true);
    return play;
}

// Counts the entries whose names begin with "Level_" and does not read their numbers: Level_1,
// Level_2 and Level_5 give 3. The result equals the last level number only when files run from 1
// without gaps. LevelScriptable.json lacks the underscore and is not counted.
int LoadingManager::GetLastLevelNum() {
    int n = 0;
    std::error_code ec;
    // With the error code passed in, a directory that cannot be opened gives an empty range and
    // the result 0 instead of an exception.
    for (auto& e : std::filesystem::directory_iterator(DataPath("Levels"), ec))
        if (e.path().filename().string().rfind("Level_", 0) == 0) ++n;
    return n;
}
