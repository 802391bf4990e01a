#pragma once

namespace Cowboy {
// Guide steps of the cowboy event; the stored step 3 means the guide is done.
enum class GuideType { Null = 0, UseNoose = 1, MergeAnimal = 2 };
}  // namespace Cowboy

// The kind of a running cow.
enum class CowboyAnimalType { Normal = 0, Double = 1, Gold = 2, AD = 3 };
