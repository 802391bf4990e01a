#pragma once
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Culture.h"

// Names of enumeration members, for table cells and save keys.
// Each enumeration specialises EnumTraits with its name and its members:
//   template <> struct EnumTraits<BoostType> {
//       static constexpr std::string_view name = "BoostType";
//       static constexpr std::array<std::pair<BoostType, std::string_view>, 1> members{{{BoostType::Boost_x2, "Boost_x2"}}};
//   };
template <typename E>
struct EnumTraits;

namespace enumtext {
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}
}  // namespace enumtext

// The member's name; a value that is no member gives its number.
template <typename E>
std::string EnumName(E value) {
    for (const auto& [member, name] : EnumTraits<E>::members) {
        if (member == value) return std::string(name);
    }
    return std::to_string(static_cast<int>(value));
}

// The member named by the text (any letter case, white space around allowed),
// or whose value the text gives as a number; nothing when no member fits.
template <typename E>
std::optional<E> EnumParse(std::string_view text) {
    std::string_view s = eng::culture::Trim(text);
    for (const auto& [member, name] : EnumTraits<E>::members) {
        if (enumtext::EqualsIgnoreCase(s, name)) return member;
    }
    if (auto number = eng::culture::ParseInt(s)) {
        for (const auto& [member, name] : EnumTraits<E>::members) {
            if (static_cast<int>(member) == *number) return member;
        }
    }
    return std::nullopt;
}
