#pragma once
#include <string>

#include "framework/core/SceneSingleton.h"

// Host of the timed routines of plain managers that have no scene component of their own.
class CoDelegator : public SceneSingleton<CoDelegator> {
public:
    static eng::RoutineHandle StartRoutine(eng::Routine routine, std::string name = {}) {
        return Instance().RoutineHost::StartRoutine(std::move(routine), std::move(name));
    }
    static void StopRoutine(const eng::RoutineHandle& handle) { Instance().RoutineHost::StopRoutine(handle); }
    static void StopRoutine(std::string_view name) { Instance().RoutineHost::StopRoutine(name); }
};
