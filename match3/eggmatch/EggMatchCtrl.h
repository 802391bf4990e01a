#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/routine/Routine.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/SceneSingleton.h"
#include "match3/flow/Match3Scene.h"

class Item;
class LevelData;

// The egg match as a side game: chances, level counter, entry and exit, gold per match, win, loss and retry.
class EggMatchCtrl : public SceneSingleton<EggMatchCtrl> {
public:
    static constexpr int retryMoves = 5;
    static constexpr int retryTimer = 30;
    static constexpr int maxLevel = 100;
    static constexpr int maxChance = 5;
    // Level assets tried after a win before the search gives up.
    static constexpr int kMaxSkips = 100;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }

    int Level() const { return m_level; }
    void SetLevel(int value);
    int PassLevel() const { return m_passLevel; }
    void SetPassLevel(int value);
    int PlayLevel() const { return m_playLevel; }
    void SetPlayLevel(int value);
    int MatchChance() const { return m_matchChance; }
    void SetMatchChance(int value);

    void AddEggMatchChance(const Payload& payload);
    void StartMatch(bool start);
    void Restart();
    void StartLevel();
    int GetCurLevelID() const;
    bool CheckLevelCanUse();
    // The rejection rules of a level asset: too big a board or a jelly target; a missing asset is unusable.
    static bool LevelFits(const LevelData* level);

    void OnMatch(glm::vec2 worldPos);
    void AddGain(double amount);
    double LimitGain() const;
    void CollectGain(float mul);
    void Retry();
    void OnWin();
    void OnLose();
    void OnPlaying();
    void OnStartPlay();
    void OnTurnEnd();
    void ShowTutorial(bool show);
    void ShowInter() {}

    double gainGold = 0;
    float curTime = 0;
    float checkIdleTime = 30;
    float addMul = 2;
    float flyMul = 0.3f;
    float limitMul = 0.1f;
    bool adPause = false;
    bool hasShowTutorial = false;
    std::vector<Item*> tutorialItems;
    // The puzzle's objects, made on the first entry.
    bool built() const { return scene_.root != nullptr; }
    Match3Scene& scene() { return scene_; }
    // The level's board scaled up for boards over 8 cells.
    float envScale = 1.f;

protected:
    void Update() override;

private:
    void Build();
    eng::Routine DelayStart();
    void DelayLoadTutorial();

    int m_level = 1;
    int m_passLevel = 0;
    int m_playLevel = 0;
    int m_matchChance = 0;
    Match3Scene scene_;
    eng::RoutineHandle coDelayStart;
};
