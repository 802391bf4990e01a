#pragma once

// Lets the farm game templates name their controllers.
void RegisterFarmGames();
