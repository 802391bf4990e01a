#pragma once
#include <string>

#include "farm/FarmBookState.h"

class FarmBookGroup;

// One slot of the collection book; slot indices count from 1, id 0 is empty.
class FarmBookInfo {
public:
    FarmBookInfo(FarmBookGroup* group, int index);

    int AnimalID() const { return m_animalID; }
    void SetAnimalID(int id);
    FarmBookState State() const { return m_state; }
    void SetState(FarmBookState state);
    // Filled: saved and announced with FarmBookUnlock.
    void Unlock();

    FarmBookGroup* group;
    int index;
    FarmBookState m_state = FarmBookState::Lock;
    int m_animalID = 0;

private:
    std::string Key(const char* what) const;
};
