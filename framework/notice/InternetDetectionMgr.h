#pragma once
#include "framework/bus/Send.h"
#include "framework/core/SceneSingleton.h"

// Once more than one floor is unlocked, checks the network every 60 s while the connection
// tip is not shown: every second failed check opens the tip, and five successes in a row
// end the checking for the run.
class InternetDetectionMgr : public SceneSingleton<InternetDetectionMgr> {
public:
    static constexpr float checkTime = 60;
    static constexpr int maxNotLinkCount = 2;
    static constexpr int maxLinkCount = 5;

    void Init();
    void CheckEnable();
    // Online: rewarded ads removed, or the network reachable (the engine's reachability
    // service; a run without one counts as online).
    bool HasInternet();

    bool inCheck = false;
    float curTime = 0;
    int notLinkCount = 0;
    int linkCount = 0;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Check();
    void OnFloorUnlock(const Payload& payload);
    bool subscribed_ = false;
};
