#pragma once
#include <cstdint>
#include <string>

#include "framework/refdata/AnimalType.h"

// The rules both merge events share: whole UTC days from a stored midnight, the remaining-time
// label, animal ids of the event levels, the end-of-event pay and the swap of the main windows.
namespace EventRules {

constexpr int64_t kDaySeconds = 86400;

// Unix seconds of the UTC midnight that starts the current day of the game's wall clock.
int64_t TodayMidnight();
// Seconds from now until the midnight of startTime's day plus days (negative once past).
double SecondsLeft(int64_t startTime, double days);
// "hh:mm:ss" under a day, "{d}d {h}h" from a day on, "00:00:00" at or below 0.
std::string LimitText(double secondsLeft);

// Variant count of an animal type: Chicken 30, Cow 30, Sheep 20, else 0.
int GetMaxID(AnimalType type);
// (lv + startID - 1) mod maxID, 0 becoming maxID.
int AnimalIDOf(int lv, int startID, int maxID);
// The id of level 1 for a factory step: (step x 10 + 1) mod maxID, 0 becoming maxID.
int StartIDOf(int step, int maxID);
// (int)(L^2 - 2L + 2) in single precision.
int DiamondReward(int lv);
// Floors of a main factory with a level above 0, counted from the floors themselves.
int UnlockedFloors(int factoryID);
// The main coins both events pay at their end: 300 s of the factories' income.
double CashReward();
// The end-of-event pay: the diamonds (nothing below 1) and the cash reward, each flown to the top bar.
void PayEventEnd(int diamonds);
// Entering an event opens its window in place of the main window and the top bar; leaving reverses it.
void SwapMainWindows(const char* eventWindow, bool enter);

}  // namespace EventRules
