#pragma once

// Makes the egg match's windows known to the window manager.
void RegisterMatch3Windows();
