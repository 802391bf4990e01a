#pragma once

// Registers the farm's windows with the window manager.
void RegisterFarmWindows();
