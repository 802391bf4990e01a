#pragma once
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Theme.h"

namespace assetgen {

// Icons of the shop and its offers, drawn in 0..1 icon units.
void ClockIcon(Canvas& c, Theme& t);
void EnergyIcon(Canvas& c, Theme& t);
void NoAdsIcon(Canvas& c, Theme& t);
void DiamondPile(Canvas& c, Theme& t, int gems);
void SpinIcon(Canvas& c, Theme& t);
void ChestIcon(Canvas& c, Theme& t, int level);
void RankIcon(Canvas& c, Theme& t);
void ManagerIcon(Canvas& c, Theme& t);
void MagnetIcon(Canvas& c, Theme& t);

}  // namespace assetgen
