#pragma once
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "framework/save/TavoInt.h"

inline constexpr const char* EGGSHOT_LV_KEY = "EggShotLv";

// Egg shot's ladder: levels beaten, the unlock, prices, reward, team strength and the
// generated enemy teams.
class EggShotMgr : public Singleton<EggShotMgr> {
public:
    static constexpr int perBossLv = 5;
    static constexpr float bossMul = 2.0f;
    static constexpr int maxRewardTime = 300;
    static constexpr float maxRewardMul = 0.1f;
    static constexpr int maxPlayer = 5;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }

    // Levels beaten; -1 until the intro was shown. The level to fight next is Lv() + 1.
    int Lv() const { return m_lv.Value(); }
    void SetLv(int value);

    void CheckLevel();
    void CheckUnlock();
    // Enters (true) or leaves (false) the egg-shot map.
    void StartGame(bool start);

    static double GetBattleCost(int lv);
    bool CanBattle() const;
    bool IsMax() const;
    double GetTotalReward() const;
    static double GetHP(int lv);
    static double GetPower(int lv);
    static double CheckEnemyData(double value, double playerValue);
    static bool IsBoss(int level) { return level % perBossLv == 0; }

    int GetEnemyCount(int level, int minCount, int maxCount);
    std::vector<int> GetEnemyTeam(int level, int& maxLv);
    std::vector<int> GetPlayerTeam(int& maxLv) const;

    bool canShowBtn = false;
    std::vector<int> bossIDList;
    std::optional<eng::Random> randomSeed;
    // Levels per enemy level step, and the period of the difficulty cycle.
    float levelOffset = 4;

    ~EggShotMgr() override { ClearMsg(); }

private:
    void OnFloorUnlock(const Payload&) { CheckUnlock(); }
    void OnWorldLvChange(const Payload&) { SetLv(0); }
    void FillBossList();
    int BossID(int level) const;
    eng::Random& Seeded();

    TavoInt m_lv{EGGSHOT_LV_KEY, -1};
};
