/*
 * Plays a level once per seed and folds the runs into one table row. Check calls Play for each
 * seed; Play starts the level, then repeats a round of choosing a swap, letting the board settle
 * and spending the think time until the game ends or a cap is reached. The runs share one runtime
 * and one level manager, so they go one after another, and Play recycles the manager before it
 * prepares a level.
 */
#include "tools/levelcheck/LevelChecker.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "engine/runtime/Runtime.h"
#include "match3/board/FieldBoard.h"
#include "match3/eggmatch/EggMatchCtrl.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/level/LoadingManager.h"
#include "match3/pieces/Item.h"
#include "tools/levelcheck/LevelBot.h"
#include "tools/levelcheck/MechanicTracker.h"

namespace {
constexpr double kFrame = 1.0 / 60;

bool Over(SSGameState s) { return s == SSGameState::Win || s == SSGameState::GameOver || s == SSGameState::BombFailed; }

// Sorts its own copy, so the caller's list keeps its run order. The index is size * pct / 100
// rounded down: with 20 scores, p85 is index 17, the eighteenth smallest. An empty list gives 0.
int Percentile(std::vector<int> v, int pct) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * static_cast<size_t>(pct) / 100)];
}
}  // namespace

// WaitStart counts as an end as well, so the loops stop if play falls back to it.
bool LevelChecker::Ended() const { return Over(lm_.gameStatus) || lm_.gameStatus == SSGameState::WaitStart; }

void LevelChecker::Step(double seconds) {
    for (double t = 0; t < seconds && !Ended(); t += kFrame) runtime_.Frame(kFrame);
}

LevelChecker::Run LevelChecker::Play(int level, uint64_t seed) {
    Run run;
    auto asset = LoadingManager::LoadLevel(level);
    if (!asset) {
        run.error = "not loaded";
        return run;
    }
    if (!EggMatchCtrl::LevelFits(asset.get())) {
        run.error = "not usable";
        return run;
    }
    // The bot draws from this same generator, so the seed settles its choices too.
    runtime_.random().Seed(seed);
    Item::RestartNumbering();
    lm_.RecycleAll();
    lm_.instantAnimation = true;
    lm_.levelSource = nullptr;
    lm_.currentLevel = level;
    lm_.SetGameStatus(SSGameState::PrepareGame);
    for (int i = 0; i < 600 && lm_.gameStatus != SSGameState::Playing && !Ended(); ++i) runtime_.Frame(kFrame);
    if (!lm_.levelData || lm_.gameStatus != SSGameState::Playing) {
        run.error = "not started";
        return run;
    }
    if (!LevelBot::Hint(*lm_.field(), *lm_.levelData).found()) {
        run.error = "no first move";
        return run;
    }
    MechanicTracker tracker;
    // Moves or seconds left as the last frame of play saw them: the pre-win sequence spends the rest.
    int left = lm_.levelData->limit;
    // The lambda refers to locals, so the hook must be removed before Play returns; the error
    // returns above all come before it is added. Testing for Playing keeps the last value from
    // before the win sequence.
    int hook = runtime_.AddFrameHook(eng::Runtime::Phase::EndOfFrame, [&] {
        if (lm_.gameStatus == SSGameState::Playing && lm_.levelData) left = lm_.levelData->limit;
    });
    int idle = 0;
    // idle counts rounds without a counted move, not time: a waiting round is one frame, a round
    // with no move found about half a second. 600 in a row end the run.
    while (!Ended() && run.moves < maxMoves && idle < 600) {
        if (lm_.gameStatus != SSGameState::Playing || lm_.TurnRunning() || lm_.DragBlocked()) {
            runtime_.Frame(kFrame);
            ++idle;
            continue;
        }
        FieldBoard& board = *lm_.field();
        LevelBot::Move move = LevelBot::Choose(board, *lm_.levelData, runtime_.random());
        if (!move.found()) {
            Step(0.5);
            ++idle;
            continue;
        }
        tracker.Before(lm_);
        int moveID = lm_.moveID;
        move.piece->ResetDrag();
        // SwitchDirection takes the opposite of the way the piece travels: a move of (1, 0) is
        // passed as (-1, 0).
        move.piece->SwitchDirection(-move.direction);
        for (int i = 0; i < 20000 && (lm_.TurnRunning() || lm_.BoardBusy()) && !Ended(); ++i) runtime_.Frame(kFrame);
        if (lm_.moveID == moveID) {
            // The swap went back: the hint search's own move next.
            LevelBot::Move hint = LevelBot::Hint(*lm_.field(), *lm_.levelData);
            if (hint.found() && lm_.gameStatus == SSGameState::Playing) {
                hint.piece->ResetDrag();
                hint.piece->SwitchDirection(-hint.direction);
                for (int i = 0; i < 20000 && (lm_.TurnRunning() || lm_.BoardBusy()) && !Ended(); ++i)
                    runtime_.Frame(kFrame);
            }
        }
        // moveID here is still the value from before the first swap, so a swap that went back and
        // an accepted hint count as one move.
        if (lm_.moveID != moveID) ++run.moves, idle = 0;
        else ++idle;
        // The think time runs before the second snapshot, so the seconds it costs a timed level
        // show up in the comparison.
        Step(thinkSeconds);
        tracker.After(lm_);
    }
    // The pre-win sequence plays out to the win.
    for (int i = 0; i < 20000 && lm_.gameStatus == SSGameState::PreWinAnimations; ++i) runtime_.Frame(kFrame);
    runtime_.RemoveFrameHook(hook);
    run.won = lm_.gameStatus == SSGameState::Win;
    run.left = std::max(left, 0);
    run.stars = lm_.stars;
    run.score = lm_.Score;
    run.hit = tracker.hit();
    lm_.RecycleAll();
    return run;
}

LevelChecker::Report LevelChecker::Check(int level, const std::vector<uint64_t>& seeds) {
    Report r;
    r.level = level;
    if (auto asset = LoadingManager::LoadForPlay(level, nullptr)) {
        r.used = MechanicTracker::Used(*asset);
        r.timed = asset->limitType == SSLIMIT::TIME;
    }
    for (uint64_t seed : seeds) {
        Run run = Play(level, seed);
        if (!run.error.empty()) {
            r.error = run.error + " (seed " + std::to_string(seed) + ")";
            break;
        }
        ++r.runs;
        // Lost runs add their hits too; only the lists below are limited to wins.
        r.hit.insert(run.hit.begin(), run.hit.end());
        if (!run.won) continue;
        ++r.wins;
        r.left.push_back(run.left);
        r.stars.push_back(run.stars);
        r.scores.push_back(run.score);
        if (stopAtWin) break;
    }
    return r;
}

std::string LevelChecker::Header() {
    return "level  win%  left(avg)  stars(avg)  score p10/p50/p85  mechanics (used; * = hit in play)";
}

std::string LevelChecker::Line(const Report& r) {
    char buf[160];
    if (!r.error.empty()) {
        std::snprintf(buf, sizeof buf, "%5d  ERROR %s", r.level, r.error.c_str());
        return buf;
    }
    auto avg = [](const std::vector<int>& v) {
        return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    };
    std::snprintf(buf, sizeof buf, "%5d  %4.0f  %6.1f%c   %6.2f      %5d/%5d/%5d  ", r.level, 100 * r.winRate(),
                  avg(r.left), r.timed ? 's' : 'm', avg(r.stars), Percentile(r.scores, 10), Percentile(r.scores, 50),
                  Percentile(r.scores, 85));
    std::string out = buf;
    // Used does not list +5, so it is added separately, and only when hit.
    for (const std::string& m : r.used) out += m + (r.hit.count(m) ? "* " : " ");
    if (r.hit.count("+5")) out += "+5* ";
    return out;
}
