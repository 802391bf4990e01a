#pragma once

class TipInfo;

// Windows of the lucky wheel and of golden products, opened from tips. Until they are part
// of the game these only log that the window is missing.
void OpenSpinWindow();
// The gold item window recycles the tip when it closes.
void OpenGoldItemWindow(TipInfo* tip, int factoryID);
