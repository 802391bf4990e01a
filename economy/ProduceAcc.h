#pragma once

class FloorInfo;

// One tap-acceleration token: speeds its floor by 1/12 for two seconds.
class ProduceAcc {
public:
    explicit ProduceAcc(FloorInfo* owner) : floorInfo(owner) {}

    void Use() {
        inUse = true;
        curTime = 0;
    }
    void m_Update(float deltaTime);

    FloorInfo* floorInfo;
    bool inUse = false;
    float curTime = 0;
    float maxTime = 2;
};
