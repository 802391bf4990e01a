/*
 * Disables the entering collider before the callback, which may be unset.
 */
#include "economy/scene/EggRecycleProxy.h"

void EggRecycleProxy::OnTriggerEnter(eng::Collider& other) {
    other.SetEnabled(false);
    if (recycleAction) recycleAction(other.gameObject());
}
