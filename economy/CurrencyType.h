#pragma once

// The kind of a currency icon, a flying-currency burst or a price.
enum class CurrencyType { Cash = 0, Diamond = 1, ResearchCoin = 2 };
