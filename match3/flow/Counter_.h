#pragma once
#include <string>

#include "engine/scene/Component.h"

// A text counter chosen by its object's name; the one named "Limit" is the clock of timed levels.
class Counter_ : public eng::Component {
public:
    std::string UpdateText() const;
    // One second of a timed level.
    static void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine TickRoutine();
    eng::RoutineHandle tick_;
};
