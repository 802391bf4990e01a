#pragma once

class Item;

// The "+5" time marker of a plain piece in a time level: five more seconds when its piece goes.
class PlusFiveBonus {
public:
    static constexpr int kSeconds = 5;
    static constexpr float kShowSeconds = 1.f;  // the marker's rise after it pays out

    // A new plain piece of a time level takes a marker while the board holds fewer than its SpawnAmount.
    static void CheckPlusFive(Item& piece);
    // Pays the piece's marker out (the time only while the level is in play) and forgets it.
    static void Destroy(Item& piece);
};
