#pragma once

// Registers the window components that templates name: "WindowInfo", "Adapt" and "LangProxy"
// ({"type": "LangProxy"} after a Text localises the text it was given; "key" sets another).
//   {"type": "WindowInfo", "windowType": "Modal", "openAnimType": "Scale", "closeAnimType": "Scale",
//    "animTime": 0.3, "closeOnEmpty": true, "mask": true, "showAd": false,
//    "defaultPos": [0,-1334,0], "openPos": [0,0,0], "group": 3}
// Window classes register themselves through WindowMgr::RegisterWindow.
void RegisterWindowComponents();
