/*
 * Reads timed actions from a text file and hands them out as game time passes. Parse checks every
 * line against the table of verbs before anything runs, so a script is accepted whole or refused
 * with the line at fault. The accepted actions are sorted by time and next_ marks the first one
 * not yet handed out; Due moves it and Pending only looks ahead from it.
 */
#include "app/Script.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Culture.h"

namespace {

struct Verb {
    std::string name;
    // Must equal the number of words in form, since ArgumentsFault reads one word for each
    // argument.
    size_t args;
    const char* form;  // the arguments as the help text shows them
};

const std::vector<Verb>& Verbs() {
    static const std::vector<Verb> verbs = {
        {"click", 1, "WINDOW/PATH/TO/BUTTON"},
        {"tap", 2, "X Y"},
        {"drag", 5, "X0 Y0 X1 Y1 SECONDS"},
        {"screenshot", 1, "FILE.png"},
        {"layout", 1, "FILE.json"},
        {"focus", 1, "lost|gained"},
        {"quit", 0, ""},
    };
    return verbs;
}

// Whether a file can be written at the path: its folder exists and may be written.
bool Writable(const std::string& file) {
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A bare name such as shot.png has no folder part and goes to the current directory.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    // The error_code form reports a missing folder as false instead of throwing.
    return std::filesystem::is_directory(folder, ec) && access(folder.c_str(), W_OK) == 0;
}

// What is wrong with an argument, by the word of the verb's form it stands for: a|b takes one
// of the words, FILE... a file that can be written, a path any text, anything else a number.
std::optional<std::string> ArgumentFault(std::string_view form, const std::string& arg) {
    if (form.find('|') != std::string_view::npos) {
        // The bars around both sides make the match one of whole words: 'lost' is found in
        // '|lost|gained|', 'los' is not.
        std::string choices = "|" + std::string(form) + "|";
        if (choices.find("|" + arg + "|") != std::string::npos) return std::nullopt;
        return "takes " + std::string(form) + ", not '" + arg + "'";
    }
    if (form.starts_with("FILE")) {
        if (Writable(arg)) return std::nullopt;
        return "cannot write '" + arg + "': its folder is missing or read-only";
    }
    // Tested after FILE; the slash marks the click path, which cannot be checked before the game
    // runs.
    if (form.find('/') != std::string_view::npos) return std::nullopt;
    if (auto n = eng::culture::ParseDouble(arg, false); n && std::isfinite(*n)) return std::nullopt;
    return "'" + arg + "' is not a number";
}

// The first fault of an action's arguments against its verb's form.
std::optional<std::string> ArgumentsFault(const Verb& verb, const std::vector<std::string>& args) {
    // Checked first, so the loop below has a form word for each argument.
    if (args.size() != verb.args) return "wrong number of arguments";
    std::istringstream forms(verb.form);
    std::string form;
    for (const std::string& arg : args) {
        forms >> form;
        if (auto fault = ArgumentFault(form, arg)) return fault;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Script::OutputFault(const std::string& file) {
    return ArgumentFault("FILE", file);
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read script " + path;
        return std::nullopt;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return Parse(buf.str(), error);
}

std::optional<Script> Script::Parse(const std::string& text, std::string& error) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in an error is the one an editor shows.
        ++number;
        std::string_view trimmed = eng::culture::Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        // Split at white space: 'at 1.5 tap 100 200' gives the time 1.5, the verb tap and the
        // arguments 100 and 200. An argument therefore cannot contain a space.
        std::istringstream words{std::string(trimmed)};
        std::string at, time, verb;
        words >> at >> time >> verb;
        auto seconds = eng::culture::ParseDouble(time, false);
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(number) + ": " + why + ": " + std::string(trimmed);
            return std::nullopt;
        };
        if (at != "at" || !seconds || *seconds < 0) return fail("expected 'at SECONDS VERB'");
        Action action{*seconds, verb, {}, number};
        for (std::string w; words >> w;) action.args.push_back(w);
        auto known = std::find_if(Verbs().begin(), Verbs().end(), [&](auto& v) { return v.name == verb; });
        if (known == Verbs().end()) return fail("unknown verb '" + verb + "'");
        if (auto fault = ArgumentsFault(*known, action.args)) return fail(*fault);
        script.actions_.push_back(std::move(action));
    }
    // Due and Pending stop at the first later action, so they need this order. The stable sort
    // keeps actions of the same time as they stand in the file.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& a, const Action& b) { return a.at < b.at; });
    return script;
}

std::vector<std::string> Script::VerbForms() {
    std::vector<std::string> forms;
    for (const auto& v : Verbs()) forms.push_back("at SECONDS " + v.name + (*v.form ? " " : "") + v.form);
    return forms;
}

// Hands out copies of the actions that have come due and moves past them, so a second call with
// the same time returns none. The small tolerance makes up for rounding in a time summed from
// frame steps.
std::vector<Script::Action> Script::Due(double time) {
    std::vector<Action> due;
    while (next_ < actions_.size() && actions_[next_].at <= time + 1e-9) due.push_back(actions_[next_++]);
    return due;
}

// Uses the same limit as Due, so it foretells what Due will return for that time, but consumes
// nothing.
bool Script::Pending(const std::string& verb, double time) const {
    for (size_t i = next_; i < actions_.size() && actions_[i].at <= time + 1e-9; ++i) {
        if (actions_[i].verb == verb) return true;
    }
    return false;
}
