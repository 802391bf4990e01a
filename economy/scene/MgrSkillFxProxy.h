#pragma once
#include "engine/scene/Component.h"

// A floor's manager-skill effect (production or conveyor speed): an on/off view, hidden
// from the start.
class MgrSkillFxProxy : public eng::Component {
public:
    void Init();
    void Show(bool _show);

    bool show = false;
};
