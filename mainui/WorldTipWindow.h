#pragma once

// Placeholder until its feature lands: the new-world tip, shown only when due.
class WorldTipWindow {
public:
    static void OpenWindow() {}
};
