/*
 * Stretches a factory's shell to the height of its built floors. Find looks up the parts and reads
 * the front edge of the side walls from the left one, so it must run before Fit.
 */
#include "economy/scene/FactoryBuilding.h"

void FactoryBuilding::Find(eng::GameObject& factory) {
    roof_ = factory.Find("building/roof");
    left_ = factory.Find("building/left");
    right_ = factory.Find("building/right");
    base_ = factory.Find("base");
    if (left_) {
        const eng::Transform& t = left_->transform();
        // Takes the wall as centred on its position: z 5 with scale 10 begins at 0.
        wallFront_ = t.localPosition().z - t.localScale().z * 0.5f;
    }
}

void FactoryBuilding::Fit(glm::vec3 top) {
    if (fitted_ && *fitted_ == top) return;  // refits move nothing, so cached bounds stay
    fitted_ = top;
    // For top.z 10 the roof's front is at 11.1 and endZ_ at 15.2.
    const float front = top.z + kRoofFront;
    endZ_ = front + kRoofDepth;
    if (roof_) roof_->transform().SetLocalPosition({0, top.y, front});
    FitWall(left_);
    FitWall(right_);
    if (!base_) return;
    // The tiles and joints under the building only; a tile is two long about its centre.
    for (int i = 0; i < base_->childCount(); ++i) {
        eng::GameObject* tile = base_->GetChild(i);
        // With endZ_ 15.2, a tile centred at 16 starts at 15 and shows; one at 17 starts at 16 and
        // is hidden.
        tile->SetActive(tile->transform().localPosition().z - 1.0f < endZ_);
    }
}

void FactoryBuilding::FitWall(eng::GameObject* wall) const {
    if (!wall) return;
    eng::Transform& t = wall->transform();
    glm::vec3 pos = t.localPosition(), scale = t.localScale();
    // The front edge stays put and only the back moves, so the centre is midway between the two.
    pos.z = (wallFront_ + endZ_) * 0.5f;
    scale.z = endZ_ - wallFront_;
    t.SetLocalPosition(pos);
    t.SetLocalScale(scale);
}
