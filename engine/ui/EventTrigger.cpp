/*
 * Finds entries by a linear search on event kind; a kind counts as handled once it has an entry,
 * even one without listeners.
 */
#include "engine/ui/EventTrigger.h"

namespace eng {

EventTrigger::Entry& EventTrigger::EntryFor(PointerEventType type) {
    for (auto& e : triggers) {
        if (e.eventID == type) return e;
    }
    // The reference returned below points into the vector, so a later append can invalidate it.
    triggers.push_back({type, {}});
    return triggers.back();
}

bool EventTrigger::HandlesPointer(PointerEventType type) const {
    for (const auto& e : triggers) {
        if (e.eventID == type) return true;
    }
    return false;
}

void EventTrigger::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    // Indexes, not iterators: a listener may add entries.
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(data);
    }
}

}  // namespace eng
