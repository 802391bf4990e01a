#pragma once

namespace eng {

// Registers the interface components with Prefab so that templates can describe them:
//   {"type": "RectTransform", "anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//    "sizeDelta": [0,0], "anchoredPosition": [0,0]}
//   {"type": "Image", "sprite": "Atlas/UI/coin_02", "color": "#ffffffff", "imageType": "Sliced", ...}
// Property names are the components' field names; colours are "#rrggbb[aa]" or [r,g,b,a] in
// 0..1; enumerations are their value names ("MiddleCenter", "Filled", "Radial360");
// references to other nodes are slash paths below the component's object. A value of the
// wrong kind is an error line and the field keeps its default.
void RegisterUIComponents();

}  // namespace eng
