#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace eng {

// Pointer events to listeners, by entries of (event kind, callback).
class EventTrigger : public Component, public PointerHandler {
public:
    struct Entry {
        PointerEventType eventID;
        UIEvent<PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // The first entry of that kind, appended when there is none.
    Entry& EntryFor(PointerEventType type);

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;
};

}  // namespace eng
