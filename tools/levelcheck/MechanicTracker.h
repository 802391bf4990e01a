#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

class LevelData;
class LevelManager;

// The mechanics a level is built with, and which of them play actually reached: a block layer
// removed, a piece kind destroyed or brought down, a teleport or a side-falling cell passed, a
// target counted down, the second board reached, time won back.
class MechanicTracker {
public:
    // Mechanics of a level as loaded, by name, in a fixed order.
    static std::vector<std::string> Used(const LevelData& level);

    // Before and after each turn of the level in play.
    void Before(const LevelManager& lm);
    void After(const LevelManager& lm);
    const std::set<std::string>& hit() const { return hit_; }

private:
    struct Snapshot {
        std::map<std::string, int> counts;   // layers and pieces by mechanic name
        std::map<const void*, int> lives;    // piece life on watched cells
        std::vector<int> targets;            // counter counts
        int limit = 0;
        int subLevel = 1;
    };
    static Snapshot Take(const LevelManager& lm);
    Snapshot before_;
    std::set<std::string> hit_;
};
