#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/routine/Routine.h"
#include "match3/pool/PoolObject.h"

class LevelManager;

// A collected picture flying from the board to its target's icon: x arrives after four fifths of
// the flight, y at its end after a swing; it spins all the way and lands at half its start scale.
class AnimateItems : public PoolObject {
public:
    static constexpr const char* kName = "AnimateItems";

    // Takes a flight from the pool, lists it in the manager's animateItems and starts it from `from`
    // to `to` (board units); `callBack` (may be empty) runs when it lands, at once without a pool.
    static void Launch(LevelManager& lm, glm::vec2 from, glm::vec2 to, std::string sprite, int color,
                                std::function<void()> callBack, bool target, const void* linkObjectHash,
                                bool bigLink = false);

    const void* linkObjectHash = nullptr;  // the square the flight comes from
    bool target = false;                   // counts toward a target: the turn loop waits for it
    bool bigLink = false;                  // it comes from a square of two cells or more
    std::string sprite;
    int color = -1;
    glm::vec2 position{0, 0};
    float angle = 0;  // degrees
    float scale = 0.5f;

    void InitAnimation(glm::vec2 from, glm::vec2 pos, std::function<void()> callBack);
    // Leaves the list and goes back to the pool without running its action (the level ends).
    void Drop();

protected:
    void OnActivate() override;

private:
    eng::Routine Fly(glm::vec2 pos, std::function<void()> action);
    void Land(const std::function<void()>& action);
    eng::RoutineHandle routine_;
};
