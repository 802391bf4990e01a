/*
 * Turns the command line into an Options value and supplies the help text and the default save
 * folder. ParseOptions walks the arguments once and stops at the first bad one with an error text;
 * when a flag is repeated, the last value wins. Strings left empty mean "not given" to the code
 * that reads them, which is why empty values are refused here.
 */
#include "app/Options.h"

#include <cstdlib>
#include <string_view>

#include "app/Script.h"
#include "engine/core/Culture.h"

namespace culture = eng::culture;

std::string UsageText() {
    std::string text =
           "usage: game [options]\n"
           "  --headless            run without a window on a fixed step\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --step S              fixed frame step in seconds when headless, at most 0.1 (default 1/60)\n"
           "  --now UNIX_SECONDS    start the game clock at this time (default: the real time);\n"
           "                        headless, the game clock always advances with the frames\n"
           "  --save-dir DIR        folder of the save file (default: the user's data folder)\n"
           "  --data-dir DIR        folder of the shipped data\n"
           "  --seed N              seed of the random source\n"
           "  --script FILE         play timed actions, one a line (see below)\n"
           "  --screenshot FILE.png write the last frame\n"
           "  --iap-type MODE       purchase mode for test builds: None (shipped), Video or Purchase\n"
           "  --draw-every-frame    when headless, draw every frame as the window does\n"
           "  --probe-url URL       address of the network probe (headless default: none, counted online)\n"
           "  --help                this text\n"
           "script lines:\n";
    // The verbs come from the script reader's own table, so the help cannot drift from what it
    // accepts.
    for (const auto& form : Script::VerbForms()) text += "  " + form + "\n";
    return text;
}

std::string DefaultSaveDir() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/eggfactory";
    const char* home = std::getenv("HOME");
    // With no home folder either, the save goes below the current directory.
    return std::string(home && *home ? home : ".") + "/.local/share/eggfactory";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as the flag's value and moves i past it, so the loop does not
        // read it as a flag. Whatever follows is taken: in '--script --headless' the file name is
        // '--headless'.
        auto value = [&](const char* what) -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs " + what;
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        auto bad = [&](std::string_view v) {
            error = "bad value for " + std::string(arg) + ": '" + std::string(v) + "'";
            return std::nullopt;
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad flag after --help is still an error.
            o.help = true;
        } else if (arg == "--frames") {
            auto v = value("a frame count");
            if (!v) return std::nullopt;
            auto n = culture::ParseInt64(*v);
            // Zero is allowed and stops the run before its first frame.
            if (!n || *n < 0) return bad(*v);
            o.frames = *n;
        } else if (arg == "--seconds" || arg == "--step" || arg == "--now") {
            auto v = value("a number of seconds");
            if (!v) return std::nullopt;
            auto s = culture::ParseDouble(*v, false);
            // A step of 0 is refused because headless time would then never advance, so --seconds
            // and later script actions would never be reached. Exactly 0.1 is still accepted.
            if (!s || *s < 0 || (arg == "--step" && (*s <= 0 || *s > kMaxFrameSeconds))) return bad(*v);
            if (arg == "--seconds") o.seconds = *s;
            if (arg == "--step") o.step = *s;
            if (arg == "--now") o.now = *s;
        } else if (arg == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            auto n = culture::ParseInt64(*v);
            if (!n || *n < 0) return bad(*v);
            // Read as a signed number and refused below zero, so the cast keeps the value; the
            // largest seed is 2^63-1.
            o.seed = static_cast<uint64_t>(*n);
        } else if (arg == "--iap-type") {
            auto v = value("a purchase mode");
            if (!v) return std::nullopt;
            // Spelling and case must match exactly. GameApp::Setup treats an unknown name as None,
            // so a typo has to be caught here to be noticed.
            if (*v != "None" && *v != "Video" && *v != "Purchase") return bad(*v);
            o.iapType = *v;
        } else if (arg == "--probe-url") {
            auto v = value("an address");
            if (!v) return std::nullopt;
            if (v->empty()) return bad(*v);
            o.probeUrl = *v;
        } else if (arg == "--save-dir" || arg == "--data-dir" || arg == "--script" || arg == "--screenshot") {
            auto v = value("a path");
            if (!v) return std::nullopt;
            if (v->empty()) return bad(*v);
            if (arg == "--save-dir") o.saveDir = *v;
            if (arg == "--data-dir") o.dataDir = *v;
            if (arg == "--script") o.scriptFile = *v;
            if (arg == "--screenshot") o.screenshot = *v;
        } else {
            error = "unknown flag: " + std::string(arg);
            return std::nullopt;
        }
    }
    // Filled in after the loop, so the environment is consulted only when no --save-dir was given.
    if (o.saveDir.empty()) o.saveDir = DefaultSaveDir();
    return o;
}
