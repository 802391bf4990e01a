#include "app/Script.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Culture.h"

namespace {

struct Verb {
    std::string name;
    size_t args;
    const char* form;  // the arguments as the help text shows them
};

const std::vector<Verb>& Verbs() {
    static const std::vector<Verb> verbs = {
        {"click", 1, "WINDOW/PATH/TO/BUTTON"},
        {"tap", 2, "X Y"},
        {"drag", 5, "X0 Y0 X1 Y1 SECONDS"},
        {"screenshot", 1, "FILE.png"},
        {"focus", 1, "lost|gained"},
        {"quit", 0, ""},
    };
    return verbs;
}

}  // namespace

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
        ++number;
        std::string_view trimmed = eng::culture::Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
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
        if (action.args.size() != known->args) return fail("wrong number of arguments");
        if (verb == "focus" && action.args[0] != "lost" && action.args[0] != "gained")
            return fail("focus takes lost or gained");
        script.actions_.push_back(std::move(action));
    }
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& a, const Action& b) { return a.at < b.at; });
    return script;
}

std::vector<std::string> Script::VerbForms() {
    std::vector<std::string> forms;
    for (const auto& v : Verbs()) forms.push_back("at SECONDS " + v.name + (*v.form ? " " : "") + v.form);
    return forms;
}

std::vector<Script::Action> Script::Due(double time) {
    std::vector<Action> due;
    while (next_ < actions_.size() && actions_[next_].at <= time + 1e-9) due.push_back(actions_[next_++]);
    return due;
}

bool Script::Pending(const std::string& verb, double time) const {
    for (size_t i = next_; i < actions_.size() && actions_[i].at <= time + 1e-9; ++i) {
        if (actions_[i].verb == verb) return true;
    }
    return false;
}
