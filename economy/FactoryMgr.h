#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class FactoryMgr : public Singleton<FactoryMgr> {
public:
    void Init() {}
    void m_Update() {}
    void SaveData() {}
    void CheckAllComplete() {}
    void Reborn() {}
    double secondIncome = 0;
};
