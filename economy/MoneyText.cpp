#include "economy/MoneyText.h"

#include <bit>

#include "economy/AcNumMgr.h"

const std::string& MoneyText::Of(double value) {
    uint64_t bits = std::bit_cast<uint64_t>(value);
    if (made_ && bits == bits_) return text_;
    text_ = AcNumMgr::ACNum(value, false, 3);
    bits_ = bits;
    made_ = true;
    return text_;
}
