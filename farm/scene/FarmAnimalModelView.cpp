/*
 * Handles one animal of a pen and the product it carries. ReadyCollect makes the product visible
 * and raises isReadyCollect, which blocks a second product until Reset lowers it and hides the egg
 * or wool. The animal's type decides where its animator sits and what its product looks like.
 */
#include "farm/scene/FarmAnimalModelView.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "farm/scene/FarmAnimalView.h"
#include "framework/pool/ObjectPool.h"

namespace {
// The variant number of a model name once the animal's word is taken out; 0 when none.
int IdFromName(const std::string& name, const std::string& word) {
    // The word is matched with its case and removed once: "Sheep2" leaves "2" and gives 2, while a
    // bare "Sheep" leaves nothing to parse and gives 0.
    std::string rest = name;
    if (auto at = rest.find(word); at != std::string::npos) rest.erase(at, word.size());
    return eng::culture::ParseInt(rest).value_or(0);
}

eng::GameObject* FirstChild(eng::GameObject* object) { return object && object->childCount() > 0 ? object->GetChild(0) : nullptr; }

// Searches the whole tree below object, also under pieces that already matched, so wool may sit at
// any depth of the model.
void CollectWool(eng::GameObject* object, std::vector<eng::GameObject*>& out) {
    for (int i = 0; i < object->childCount(); ++i) {
        eng::GameObject* child = object->GetChild(i);
        if (child->name().find("wool") != std::string::npos) out.push_back(child);
        CollectWool(child, out);
    }
}
}  // namespace

FarmAnimalModelView::FarmAnimalModelView(FarmAnimalView* pen, eng::GameObject* model) : farmAnimal(pen), tr(model) {
    auto animatorOn = [](eng::GameObject* o) { return o ? o->GetComponent<eng::Animator>() : nullptr; };
    // The pen must have its type set before it builds its animals, since the type is read from it
    // here.
    switch (pen->type) {
        case AnimalType::Sheep:
            animAnimal = animatorOn(FirstChild(FirstChild(model)));
            productID = IdFromName(model->name(), "Sheep");
            CollectWool(model, woolList);
            // Must follow CollectWool, as it hides the pieces just listed; a sheep thus starts
            // shorn.
            Reset();
            break;
        case AnimalType::Cow:
            animAnimal = animatorOn(FirstChild(model));
            productID = IdFromName(model->name(), "Cow");
            break;
        case AnimalType::Chicken:
            animAnimal = animatorOn(FirstChild(model));
            eggPath = {{0, 0.6f, -0.5f}, {0, 0.5f, -1}, {0, 0, -1}};
            productID = IdFromName(model->name(), "chicken");
            break;
        default: break;
    }
}

void FarmAnimalModelView::Show(bool show) { tr->SetActive(show); }

// Tells whether the animal can start a product, not whether one can be collected: it must be shown
// and have none waiting.
bool FarmAnimalModelView::CanUse() const { return tr->activeSelf() && !isReadyCollect; }

void FarmAnimalModelView::ReadyCollect() {
    if (!CanUse()) return;
    isReadyCollect = true;
    switch (farmAnimal->type) {
        case AnimalType::Chicken: {
            if (animAnimal) animAnimal->SetTrigger("Birth");
            // The egg is fetched once and kept, since Reset only hides it; a model named
            // "chicken2" takes "Egg_2". If the pool gives none, the animal still counts as ready
            // and GetCollectPos falls back to its own position.
            if (!eggTr) eggTr = ObjectPool::Instance().Get("Product", "Egg_" + std::to_string(productID), tr);
            if (!eggTr) return;
            eggTr->transform().SetLocalPosition(eggPath.front());
            eggTr->SetActive(true);
            std::vector<eng::Vec3> world;
            // eggPath is relative to the animal, so its points are turned into world positions by
            // where the animal stands now.
            for (const eng::Vec3& p : eggPath) world.push_back(tr->transform().TransformPoint(p));
            eng::Tween::Path(eggTr->transform(), world, 1.0f, eng::PathType::CatmullRom).SetLink(eggTr);
            break;
        }
        case AnimalType::Sheep:
            for (eng::GameObject* wool : woolList) wool->SetActive(true);
            break;
        default: break;
    }
}

void FarmAnimalModelView::Reset() {
    isReadyCollect = false;
    if (eggTr) eggTr->SetActive(false);
    for (eng::GameObject* wool : woolList) wool->SetActive(false);
}

eng::Vec3 FarmAnimalModelView::GetCollectPos() const {
    // While the egg is still rolling this gives a point on its way, not its resting place.
    if (farmAnimal->type == AnimalType::Chicken && eggTr) return eggTr->transform().position();
    return tr->transform().position();
}
