#pragma once

// Registers the windows of the merge events with the window manager.
void RegisterMergeEventWindows();
