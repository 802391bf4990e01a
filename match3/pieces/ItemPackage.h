#pragma once
#include "engine/routine/Routine.h"

class Item;

// The package: destroys the 3 x 3 block around its square; two packages explode side by side.
class ItemPackage {
public:
    static void Destroy(Item& self, Item* other);
    static void Check(Item& item1, Item& item2);

private:
    static eng::Routine DestroyPackage(Item* self, int life);
};
