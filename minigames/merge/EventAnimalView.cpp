/*
 * Puts an animal on a window by picking the picture of its type and laying a live 3D model over
 * it. Show hides the other types' pictures, tints the chosen one and then loads the model. The
 * tint sets alpha to 1 and the model step sets it to 0, so the tint must come first.
 */
#include "minigames/merge/EventAnimalView.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/views/TavoUIObject3D.h"
#include "minigames/merge/EventRules.h"

namespace {

// The tint the scene templates give variant i of count: white for 1, then round the hue wheel.
eng::Color VariantTint(int i, int count) {
    if (i <= 1 || count <= 0) return eng::Color::White();
    // Saturation 0.35 keeps the channels at 0.65 or above. For i = 17 of 32, h is 3, so sector 3
    // gives (0.65, 1, 1), a pale cyan.
    float h = static_cast<float>(i - 1) / static_cast<float>(count) * 6.0f, s = 0.35f;
    // The wrap keeps ids above count inside the table.
    int sector = static_cast<int>(std::floor(h)) % 6;
    float f = h - std::floor(h), p = 1 - s, q = 1 - s * f, t = 1 - s * (1 - f);
    float rgb[6][3] = {{1, t, p}, {q, 1, p}, {p, 1, t}, {p, q, 1}, {t, p, 1}, {1, p, q}};
    return eng::Color{rgb[sector][0], rgb[sector][1], rgb[sector][2], 1.0f};
}

// The live model of the variant over its flat picture, which it hides; a missing model shows the placeholder.
void ShowModel(eng::GameObject* picture, AnimalType type, int animalID) {
    eng::GameObject* holder = picture->Find("model");
    // Created once per picture and reused; later calls only change the model.
    if (!holder) {
        holder = eng::GameObject::Create("model", picture);
        holder->layer = picture->layer;
        auto* rect = holder->AddComponent<eng::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the holder over the picture.
        rect->anchorMin = glm::vec2(0.0f);
        rect->anchorMax = glm::vec2(1.0f);
        rect->sizeDelta = glm::vec2(0.0f);
        auto* view = holder->AddComponent<TavoUIObject3D>();
        view->TargetRotation = {10, 150, 0};
        view->TargetOffset = {0, -0.5f, 0};
    }
    std::string kind(EnumName(type));
    holder->GetComponent<TavoUIObject3D>()->SetModel(kind, kind + "_" + std::to_string(animalID));
    if (auto* image = picture->GetComponent<eng::Image>()) image->color.a = 0;
}

}  // namespace

namespace EventAnimalView {

void Show(eng::GameObject* parent, AnimalType type, int animalID) {
    eng::GameObject* animals = parent ? parent->Find("Animals") : nullptr;
    if (!animals) return;
    for (AnimalType kind : {AnimalType::Chicken, AnimalType::Cow, AnimalType::Sheep}) {
        eng::GameObject* view = animals->Find(std::string("UIObject3D_") + std::string(EnumName(kind)));
        if (!view) continue;
        view->SetActive(kind == type);
        if (kind != type) continue;
        Tint(view, type, animalID);
        ShowModel(view, type, animalID);
    }
}

void Tint(eng::GameObject* picture, AnimalType type, int animalID) {
    auto* image = picture ? picture->GetComponent<eng::Image>() : nullptr;
    // Chickens spread the hues over 32 steps, cows over 30 and sheep over 20.
    if (image) image->color = VariantTint(animalID, type == AnimalType::Chicken ? 32 : EventRules::GetMaxID(type));
}

}  // namespace EventAnimalView
