#pragma once

namespace eng {
class GameObject;
}
class ObjectPooler;
class LevelManager;
class Counter_;

// The headless puzzle object: pool with the board, cell and piece templates, level manager, clock.
struct Match3Scene {
    eng::GameObject* root = nullptr;
    ObjectPooler* pool = nullptr;
    LevelManager* levelManager = nullptr;
    Counter_* limit = nullptr;

    static Match3Scene Create();
    static void RegisterTemplates(ObjectPooler& pool);
};
