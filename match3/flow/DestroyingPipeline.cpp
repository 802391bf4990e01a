/*
 * Keeps batches of pieces in a queue and destroys them when Process runs. The caller gets a shared
 * flag it can poll, which the batch's wrapped callback sets after its pieces were told to go.
 */
#include "match3/flow/DestroyingPipeline.h"

#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"

std::shared_ptr<bool> DestroyingPipeline::DestroyItems(const std::vector<Item*>& items, std::function<void()> callback) {
    auto done = std::make_shared<bool>(false);
    pipeline_.push_back({items, [done, callback] {
                             *done = true;
                             if (callback) callback();
                         }});
    return done;
}

void DestroyingPipeline::Process() {
    // A batch may lead back here while it is destroyed; the outer loop then picks up whatever was
    // queued meanwhile.
    if (running_) return;
    running_ = true;
    while (!pipeline_.empty()) {
        DestroyBunch bunch = std::move(pipeline_.front());
        pipeline_.pop_front();
        auto* lm = LevelManager::Instance();
        if (!bunch.items.empty() && lm && lm->levelData && lm->levelData->targetObject) {
            std::vector<Square*> squares;
            for (Item* p : bunch.items)
                if (p->active() && p->square) squares.push_back(p->square);
            // The squares are reported first, while the pieces still stand on them.
            lm->levelData->targetObject->CheckSquares(squares);
        }
        for (Item* p : bunch.items)
            if (p->active()) p->DestroyItem(true, true, nullptr, false);
        if (bunch.callback) bunch.callback();
    }
    running_ = false;
}
