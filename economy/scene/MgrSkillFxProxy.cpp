/*
 * Init hides the effect's object; Show toggles it only when the requested state differs.
 */
#include "economy/scene/MgrSkillFxProxy.h"

#include "engine/scene/GameObject.h"

void MgrSkillFxProxy::Init() {
    show = false;
    gameObject()->SetActive(false);
}

void MgrSkillFxProxy::Show(bool _show) {
    if (show == _show) return;
    show = _show;
    gameObject()->SetActive(show);
}
