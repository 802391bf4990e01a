/*
 * Builds a sprite name from the animal type and tints the image by variant.
 */
#include "live/shop/AnimalPreview.h"

#include <cctype>
#include <string>

#include "engine/ui/Image.h"
#include "framework/util/Util.h"

namespace {
// A light tint per variant, so two skins of one animal look apart.
eng::Color Tint(int animalID) {
    static const eng::Color tints[] = {{1.0f, 0.86f, 0.55f, 1}, {0.72f, 0.86f, 1.0f, 1}, {0.88f, 0.7f, 1.0f, 1},
                                       {1.0f, 0.75f, 0.8f, 1},  {0.7f, 1.0f, 0.8f, 1}};
    // Ids 40, 41 and 42 give tints 0, 1 and 2, so the three chickens differ. The id must not be
    // negative, or the index would be too.
    return tints[animalID % 5];
}
}  // namespace

void AnimalPreview::Show(eng::Image* image, AnimalType type, int animalID) {
    if (!image) return;
    std::string name = EnumName(type);
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Util::SetSprite(image, "animal_" + name, "UI", false);
    image->color = Tint(animalID);
}
