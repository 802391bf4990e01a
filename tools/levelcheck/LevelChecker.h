#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace eng {
class Runtime;
}
class LevelManager;

// Plays shipped egg-match levels headless with the engine's own turn logic (pieces settle at once,
// no drawing) and a bot that takes a move every `thinkSeconds` of game time.
class LevelChecker {
public:
    struct Run {
        std::string error;  // the level cannot be played: not loaded, not usable, no first move
        bool won = false;
        int left = 0;       // moves or seconds left when the targets were met
        int stars = 0;
        int score = 0;
        int moves = 0;
        std::set<std::string> hit;
    };
    struct Report {
        int level = 0;
        bool timed = false;
        int runs = 0, wins = 0;
        std::string error;
        std::vector<std::string> used;
        std::set<std::string> hit;
        std::vector<int> left, stars, scores;  // of the won runs
        double winRate() const { return runs ? static_cast<double>(wins) / runs : 0; }
    };

    LevelChecker(eng::Runtime& runtime, LevelManager& lm) : runtime_(runtime), lm_(lm) {}

    float thinkSeconds = 4.f;  // game time the bot takes over each move (time levels count it)
    int maxMoves = 400;        // a run that has not ended by then is lost
    bool stopAtWin = false;    // Check ends with the first won run

    Run Play(int level, uint64_t seed);
    Report Check(int level, const std::vector<uint64_t>& seeds);

    // One line a level: win rate, left on a win, stars, used and hit mechanics, star scores to aim at.
    static std::string Header();
    static std::string Line(const Report& r);

private:
    bool Ended() const;
    void Step(double seconds);
    eng::Runtime& runtime_;
    LevelManager& lm_;
};
