#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Timed actions for driving the game from a file, one a line: "at SECONDS VERB ARGS".
// Blank lines and lines starting with '#' are skipped. Every argument is checked as the file
// is read: numbers, choices, and files that can be written.
class Script {
public:
    struct Action {
        double at = 0;
        std::string verb;
        std::vector<std::string> args;
        int line = 0;
    };

    // nullopt with an error text for an unreadable file or a line that does not parse.
    static std::optional<Script> Load(const std::string& path, std::string& error);
    static std::optional<Script> Parse(const std::string& text, std::string& error);
    // Every verb the reader accepts with its arguments, as "at SECONDS VERB ARGS".
    static std::vector<std::string> VerbForms();
    // Why a file cannot be written at the path (a missing or read-only folder), or nullopt.
    static std::optional<std::string> OutputFault(const std::string& file);

    // Actions whose time has come, in file order; each is returned once.
    std::vector<Action> Due(double time);
    bool Finished() const { return next_ >= actions_.size(); }
    // Whether an action of this verb is still to come at or before the time.
    bool Pending(const std::string& verb, double time) const;
    const std::vector<Action>& actions() const { return actions_; }

private:
    std::vector<Action> actions_;
    size_t next_ = 0;
};
