#include <gtest/gtest.h>

#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "economy/scene/FloorView.h"
#include "economy/scene/SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/render3d/MeshRenderer.h"

namespace {

class SceneDressingTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        StartScene();
    }
    void Build(int n) {
        for (int i = 1; i <= n; ++i) {
            if (Floor(i).Lv() < 1) Floor(i).Upgrade(true, true, false);
        }
        Factories().FlushIncome();
        CurView().RefreshFloor(true);
    }
    static std::vector<eng::Color> Colors(eng::GameObject* object) {
        std::vector<eng::MeshRenderer*> found;
        object->GetComponentsInChildren<eng::MeshRenderer>(found, true);
        std::vector<eng::Color> colors;
        for (auto* r : found) colors.push_back(r->color);
        return colors;
    }
};

TEST_F(SceneDressingTest, AConveyorSkinColoursTheBeltAndEveryFloorLineAndSkinZeroRestoresTheTemplate) {
    Build(2);
    FactoryView& view = CurView();
    eng::GameObject* belt = view.gameObject()->Find("ground/productLine/Cylinder050");
    eng::GameObject* line = view.floorViews.at(2)->gameObject()->Find("road/level2/eggLineUpgrade/Dummy001/eggLine 1");
    ASSERT_TRUE(belt && line);
    ASSERT_GT(view.conveyorMrList.size(), 1u);
    auto beltBefore = Colors(belt);
    auto lineBefore = Colors(line);

    Factory(1).SetSkinID(3);  // the message reaches the shown view
    for (eng::Color c : Colors(belt)) EXPECT_EQ(c, ConveyorSkin::ColorOf(3, ConveyorSkin::Belt));
    for (auto& [id, floor] : view.floorViews) {
        eng::GameObject* first = floor->gameObject()->Find("road/level1/eggLineUpgrade/Dummy001/eggLine 1");
        EXPECT_EQ(Colors(first).at(0), ConveyorSkin::ColorOf(3, ConveyorSkin::FloorLine)) << id;
    }
    EXPECT_NE(ConveyorSkin::ColorOf(3, ConveyorSkin::Belt), ConveyorSkin::ColorOf(4, ConveyorSkin::Belt));

    Factory(1).SetSkinID(0);
    EXPECT_EQ(Colors(belt), beltBefore);
    EXPECT_EQ(Colors(line), lineBefore);

    eng::LogCapture log;
    Factory(1).SetSkinID(ConveyorSkin::skinCount + 1);
    EXPECT_TRUE(log.Contains("no skin 7"));
    EXPECT_EQ(Colors(belt), beltBefore);
}

}  // namespace
