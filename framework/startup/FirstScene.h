#pragma once

// Builds the first scene: the start-up component and the ad manager's host, and registers
// the windows of the framework.
void LoadFirstScene();
