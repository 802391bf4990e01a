#pragma once
// The shop window lives with the live features; callers of the main screen include it here.
#include "live/shop/ShopWindow.h"
