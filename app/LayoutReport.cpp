/*
 * Lists what is on the screen and where, and writes the list as JSON. Collect asks the interface
 * for its shown graphics and the 3D pass for its shown objects, and turns both into the same flat
 * records, interface first. Write rounds the rects to whole pixels only on output, so records in
 * memory keep their fractions.
 */
#include "app/LayoutReport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/render3d/Camera.h"
#include "engine/render3d/Render3D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

// The window a click path starts with: the canvas's child named without its "Win_".
std::string WindowName(const eng::GameObject& window) {
    const std::string& name = window.name();
    // Searching from position 0 only makes this a prefix test: Win_Shop becomes Shop, while
    // Big_Win_Shop stays as it is.
    return name.rfind("Win_", 0) == 0 ? name.substr(4) : name;
}

// The element's click path and its window: the window, then the names below it.
std::pair<std::string, std::string> ClickPath(eng::GameObject& element) {
    eng::Canvas* canvas = eng::UISystem::CanvasOf(element);
    const eng::GameObject* root = canvas ? canvas->gameObject() : nullptr;
    // The canvas itself, or an object without a parent, has no window above it and stands for
    // both.
    if (&element == root || !element.parent()) return {element.name(), element.name()};
    std::vector<const eng::GameObject*> below;
    const eng::GameObject* o = &element;
    // Climbs to the child of the canvas, keeping the names passed on the way. For
    // canvas/Win_Shop/Panel/Buy it collects Buy and Panel and stops at Win_Shop, giving the path
    // Shop/Panel/Buy. Without a canvas it climbs to the topmost object.
    for (; o->parent() && o->parent() != root; o = o->parent()) below.push_back(o);
    std::string window = WindowName(*o), path = window;
    for (auto it = below.rbegin(); it != below.rend(); ++it) path += "/" + (*it)->name();
    return {path, window};
}

// The order matters: a text that also carries an enabled Selectable is a button, and once that is
// disabled it counts as text again. Image is what remains.
std::string KindOf(const eng::GameObject& element) {
    if (auto* s = element.GetComponent<eng::Selectable>(); s && s->enabled()) return "button";
    if (element.GetComponent<eng::Text>()) return "text";
    return "image";
}

// The smallest rect around both: {0,0,10,10} and {5,5,10,10} give {0,0,15,15}.
eng::PixelRect Union(const eng::PixelRect& a, const eng::PixelRect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void AddInterface(eng::UISystem& ui, std::vector<LayoutReport::Record>& out) {
    // Brings the rects up to date before they are read.
    ui.Layout();
    std::map<const eng::GameObject*, size_t> index;  // an element with several graphics is one record
    for (const auto& shown : ui.ShownGraphics()) {
        eng::GameObject* element = shown.graphic->gameObject();
        // out.size() is the place the new record will take, so the map leads from an element to
        // its record even if out held others before.
        auto [it, added] = index.emplace(element, out.size());
        if (!added) {
            out[it->second].rect = Union(out[it->second].rect, shown.rect);
            continue;
        }
        auto [path, window] = ClickPath(*element);
        out.push_back({path, KindOf(*element), shown.rect, window});
    }
}

void AddObjects(const eng::Render3D& pass, std::vector<LayoutReport::Record>& out) {
    for (const auto& shown : pass.ShownObjects()) {
        out.push_back({shown.object->Path(), "object3d", shown.rect, shown.camera->gameObject()->name()});
    }
}

// Whole pixels, the far edges rounded as they are drawn.
nlohmann::json RectJson(const eng::PixelRect& r) {
    // Rounding the edges and not the width keeps neighbours flush: x 10.4 and w 5.2 run from 10 to
    // 16, so the width is 6, where rounding 5.2 alone would give 5.
    long x = std::lround(r.x), y = std::lround(r.y);
    return {x, y, std::lround(r.x + r.w) - x, std::lround(r.y + r.h) - y};
}

}  // namespace

std::vector<LayoutReport::Record> LayoutReport::Collect(eng::Runtime& runtime) {
    std::vector<Record> records;
    // A system that is not installed simply adds no records.
    if (auto* ui = runtime.Get<eng::UISystem>()) AddInterface(*ui, records);
    if (auto* pass = runtime.Get<eng::Render3D>()) AddObjects(*pass, records);
    return records;
}

bool LayoutReport::Write(const std::vector<Record>& records, const std::string& file, std::string& error) {
    nlohmann::json all = nlohmann::json::array();
    for (const auto& r : records) {
        // A list of string-first pairs becomes a JSON object, while the four plain numbers of
        // RectJson become an array.
        all.push_back({{"path", r.path}, {"kind", r.kind}, {"rect", RectJson(r.rect)}, {"window", r.window}});
    }
    std::ofstream out(file);
    out << all.dump(1) << "\n";
    // Closed before the test, because buffered text may reach the disk only now and a full disk
    // would otherwise go unnoticed.
    out.close();
    if (!out) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}
