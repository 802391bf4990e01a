#pragma once

namespace MergeGame {

class FloorInfo;

enum class DropResult { Back, Move, Swap, Merge, Sell };

// A chicken under the finger: picked from a line (nothing stored, the line stops laying) and
// dropped on a line to move, swap or merge, on the bin to sell, or anywhere else to go back.
class HeldAnimal {
public:
    // True when two chickens merge; canChange when they would at least trade places.
    static bool CanMerge(int cardID, int oldCardID, bool& canChange);

    // The id picked from the line, 0 for an empty line (which holds nothing).
    int Pick(FloorInfo* line);
    DropResult Drop(FloorInfo* target);
    DropResult Sell();
    // Puts a chicken still held back on its line unchanged.
    void Release();
    bool holding() const { return source != nullptr && animalID != 0; }

    FloorInfo* source = nullptr;
    int animalID = 0;
    // After a merge: whether it reached a new highest level.
    bool newHighest = false;

private:
    void Clear();
};

}  // namespace MergeGame
