#pragma once
#include <string>
#include <string_view>

namespace eng {

// The unqualified name of a class, e.g. "BattleCtrl" (namespaces and template arguments stripped).
template <typename T>
constexpr std::string_view RawTypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

template <typename T>
std::string TypeName() {
    std::string_view raw = RawTypeName<T>();
    auto tmpl = raw.find('<');
    if (tmpl != std::string_view::npos) raw = raw.substr(0, tmpl);
    auto colon = raw.rfind("::");
    if (colon != std::string_view::npos) raw = raw.substr(colon + 2);
    return std::string(raw);
}

}  // namespace eng
