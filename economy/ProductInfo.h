#pragma once
#include "economy/Money.h"

class FloorInfo;

// One conveyor slot: a product riding to the end of the belt.
class ProductInfo {
public:
    ProductInfo(FloorInfo* owner, int slot, float moveTime) : floorInfo(owner), index(slot), productMoveTime(moveTime) {}

    void Use(bool big);
    void Reset();
    // Moves the product by step, the belt's distance this frame. report says whether progress
    // is reported (FloorInfo::ReportsProgress); it is asked again after each message sent,
    // since only a handler can change it.
    void m_Update(float step, bool& report) {
        if (!inUse) return;
        curTime += step;
        if (report) {
            ReportProgress();
            report = FloorReports();
        }
        if (curTime >= productMoveTime) {
            Arrive();
            report = FloorReports();
        }
    }
    // Keeps the ride's fraction when the floor's ride time changes.
    void RefreshProgress(float newMoveTime);

    FloorInfo* floorInfo;
    int index;
    bool inUse = false;
    bool isBigProduct = false;
    float curTime = 0;
    float productMoveTime;

private:
    void ReportProgress();
    void Arrive();
    bool FloorReports() const;
};
