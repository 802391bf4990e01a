#pragma once

namespace MergeGame {
// Guide steps of the merge event; the stored step 3 means the guide is done.
enum class GuideType { Null = 0, BuyAnimal = 1, MergeAnimal = 2 };
}  // namespace MergeGame
