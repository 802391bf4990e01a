#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "minigames/merge/MergeFactoryView.h"
#include "tests/minigames/MergeFixture.h"

namespace {

class MergeSceneTest : public MergeFixture {
protected:
    // The carton part of the factory template: six egg places and the bin.
    MergeGame::FactoryView* BuildFactory() {
        auto* root = eng::GameObject::Create("Factory_Merge");
        auto* places = eng::GameObject::Create("EggPoint", eng::GameObject::Create(
            "carton", eng::GameObject::Create("EggBox", eng::GameObject::Create("states", root))));
        for (int i = 0; i < 6; ++i) eng::GameObject::Create("p" + std::to_string(i), places);
        eng::GameObject::Create("Recycle", root);
        auto* view = root->AddComponent<MergeGame::FactoryView>();
        view->Init(nullptr);
        return view;
    }

    // An egg that left a line and reached the bin.
    static void Arrive(MergeGame::FactoryView& view) {
        auto* egg = eng::GameObject::Create("Egg_1");
        egg->AddComponent<eng::Rigidbody>();
        view.ProductFinish(egg);
        view.RecycleAction(egg);
    }
};

TEST_F(MergeSceneTest, TheCartonTakesAtMostOneEggEveryTwentySixthsOfASecondAndBalesTheSixth) {
    MergeGame::FactoryView& view = *BuildFactory();
    ASSERT_EQ(view.boxEggList.size(), 6u);
    // One egg a second: the carton takes those at 0, 4, 8, 12 and 16 s ...
    for (int second = 0; second < 17; ++second) {
        Arrive(view);
        Play(1);
    }
    EXPECT_EQ(view.eggCount, 5);
    int held = 0;
    for (eng::GameObject* place : view.boxEggList) held += place->childCount();
    EXPECT_EQ(held, 5);
    // ... and the sixth, at 20 s, fills it: the carton is baled and empty again.
    for (int second = 17; second <= 20; ++second) {
        Arrive(view);
        Play(1);
    }
    EXPECT_EQ(view.eggCount, 0);
    held = 0;
    for (eng::GameObject* place : view.boxEggList) held += place->childCount();
    EXPECT_EQ(held, 0);
}

}  // namespace
