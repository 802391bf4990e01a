// Writes the game's sprites and sounds, drawn in the colours of the UI theme:
//   assetgen --theme data/ui/theme.json --out data
// A theme that is missing, malformed or names an unknown colour writes nothing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/assetgen/FileWriters.h"
#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Sprites.h"
#include "tools/assetgen/Theme.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// The constant false lets a failing step report and return in one statement. In main the comma
// operator drops it and returns exit code 1 instead.
bool Fail(const std::string& message) {
    std::fprintf(stderr, "assetgen: %s\n", message.c_str());
    return false;
}

// Nine-slice borders of the sliced sprites, [left, bottom, right, top] in pixels, written
// beside the PNG as <name>.json for the sprite store.
std::string BorderOf(const std::string& name) {
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    if (name.rfind("btn_", 0) == 0 && name != "btn_close") return "[30, 36, 30, 30]";
    if (name == "panel") return "[28, 28, 28, 28]";
    if (name == "panel_inner") return "[16, 16, 16, 16]";
    if (name == "progress_bg" || name == "progress_fill") return "[14, 14, 14, 14]";
    return {};
}

// A sprite without a border counts as success and gets no side file; "panel.png" gets "panel.json"
// next to it.
bool WriteBorder(const fs::path& png, const std::string& name) {
    std::string border = BorderOf(name);
    if (border.empty()) return true;
    fs::path side = png;
    side.replace_extension(".json");
    std::ofstream file(side);
    file << "{\"border\": " << border << "}\n";
    return static_cast<bool>(file);
}

// canvases[i] must be the drawing of Sprites()[i]; main keeps this by filling the vector in list
// order. The first failure ends the run, and files already written stay.
bool WriteAll(const std::vector<Canvas>& canvases, const fs::path& out) {
    const auto& sprites = Sprites();
    for (size_t i = 0; i < sprites.size(); ++i) {
        fs::path file = out / "Atlas" / sprites[i].atlas / (sprites[i].name + ".png");
        // An existing directory is fine; a real failure throws filesystem_error, which main
        // catches.
        fs::create_directories(file.parent_path());
        const Canvas& c = canvases[i];
        if (!WritePng(file.string(), c.width(), c.height(), c.Rgba8())) return Fail("cannot write " + file.string());
        if (!WriteBorder(file, sprites[i].name)) return Fail("cannot write the border of " + file.string());
    }
    fs::create_directories(out / "Sound");
    for (const Sound& s : MakeSounds()) {
        fs::path file = out / "Sound" / (s.name + ".wav");
        if (!WriteWav(file.string(), kSampleRate, s.samples)) return Fail("cannot write " + file.string());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string themeFile, outDir;
    // Arguments are read in pairs, so a last flag without a value is ignored: "--theme a.json
    // --out" leaves outDir empty and ends in the usage text with code 2. A repeated flag takes its
    // last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--theme") themeFile = argv[i + 1];
        if (flag == "--out") outDir = argv[i + 1];
    }
    if (themeFile.empty() || outDir.empty()) {
        std::fprintf(stderr, "usage: assetgen --theme THEME.json --out DATA_DIR\n");
        return 2;
    }
    Theme theme;
    std::string error;
    if (!theme.Load(themeFile, error)) return Fail(error), 1;

    std::vector<Canvas> canvases;
    for (const SpriteDef& s : Sprites()) {
        canvases.emplace_back(s.width, s.height, s.unit);
        s.draw(canvases.back(), theme);
    }
    // Checked after every sprite is drawn and before the first write, so one run lists all colour
    // problems and leaves the output directory untouched.
    if (!theme.problems().empty()) {
        for (const auto& problem : theme.problems()) Fail("theme: " + problem);
        return 1;
    }
    try {
        if (!WriteAll(canvases, outDir)) return 1;
    } catch (const fs::filesystem_error& e) {
        return Fail(e.what()), 1;
    }
    std::printf("assetgen: %zu sprites, %zu sounds in %s\n", Sprites().size(), MakeSounds().size(), outDir.c_str());
    return 0;
}
