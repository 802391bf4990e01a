/*
 * Teaches the prefab builder to turn template JSON into window components. The handlers here get
 * or add their component, then copy template properties into its fields. WindowInfo and Adapt go
 * through Each, which hands the keys other than "type" to a reader and logs the ones refused; the
 * remaining handlers read one key or none. A refused value leaves its field as it was, so the
 * component's defaults stay in force.
 */
#include "framework/window/WindowComponents.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UIComponents.h"
#include "framework/localization/LangProxy.h"
#include "framework/views/TavoUIObject3D.h"
#include "framework/window/Adapt.h"
#include "framework/window/CaptionFit.h"
#include "framework/window/WindowInfo.h"
#include "platform/config/Version.h"

namespace {

using json = nlohmann::json;

void Bad(eng::GameObject& object, const char* type, const std::string& key, const json& value) {
    eng::Log::Error(std::string("Prefab: bad value for ") + type + "." + key + " on " + object.Path() + ": " +
                    value.dump());
}

// props must be a JSON object, since key() is valid only there. A bad entry is logged and the loop
// goes on, so the remaining keys still apply.
template <typename Fn>
void Each(eng::GameObject& object, const json& props, const char* type, Fn&& read) {
    for (auto it = props.begin(); it != props.end(); ++it) {
        if (it.key() == "type") continue;
        if (!read(it.key(), it.value())) Bad(object, type, it.key(), it.value());
    }
}

// The comma expression assigns only after the type test has passed, so out is untouched on
// failure. The float reader takes 1 as well as 0.3; the int reader refuses 3.0, which the parser
// stores as a float.
bool Read(const json& v, float& out) { return v.is_number() && (out = v.get<float>(), true); }
bool Read(const json& v, int& out) { return v.is_number_integer() && (out = v.get<int>(), true); }
bool Read(const json& v, bool& out) { return v.is_boolean() && (out = v.get<bool>(), true); }

template <int N>
bool Read(const json& v, glm::vec<N, float>& out) {
    if (!v.is_array() || v.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!v[i].is_number()) return false;
    }
    // Copied only after all elements have passed, so [0, "a", 0] changes nothing instead of
    // leaving a half-read vector.
    for (int i = 0; i < N; ++i) out[i] = v[i].get<float>();
    return true;
}

template <typename E, size_t N>
bool ReadEnum(const json& v, E& out, const std::array<const char*, N>& names) {
    if (!v.is_string()) return false;
    for (size_t i = 0; i < N; ++i) {
        if (v.get<std::string>() == names[i]) {
            // The index becomes the enum value: "Scale" is at 2 in kAnimTypes and
            // OpenAnimType::Scale is 2.
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// The order must match the enums in WindowInfo.h, because ReadEnum casts the position; a name
// inserted in the middle would shift the meaning of those after it.
constexpr std::array<const char*, 4> kWindowTypes = {"Normal", "Modal", "Tips", "System"};
constexpr std::array<const char*, 6> kAnimTypes = {"None", "Position", "Scale", "Alpha", "ScaleAndAlpha", "Custom"};

bool ReadInfo(WindowInfo& w, const std::string& key, const json& v) {
    if (key == "windowType") return ReadEnum(v, w.windowType, kWindowTypes);
    if (key == "openAnimType") return ReadEnum(v, w.openAnimType, kAnimTypes);
    if (key == "closeAnimType") return ReadEnum(v, w.closeAnimType, kAnimTypes);
    if (key == "animTime") return Read(v, w.animTime);
    if (key == "closeOnEmpty") return Read(v, w.closeOnEmpty);
    if (key == "mask") return Read(v, w.mask);
    if (key == "showAd") return Read(v, w.showAd);
    if (key == "defaultPos") return Read(v, w.defaultPos);
    if (key == "openPos") return Read(v, w.openPos);
    if (key == "group") return Read(v, w.group);
    // An unknown key is refused like a wrong type, so a misspelt property shows up in the log.
    return false;
}

bool ReadAdapt(Adapt& a, const std::string& key, const json& v) {
    if (key == "ipadScale") return Read(v, a.ipadScale);
    if (key == "iphoneXScale") return Read(v, a.iphoneXScale);
    if (key == "baseScale") return Read(v, a.baseScale);
    if (key == "iphoneXOffsetPos") return Read(v, a.iphoneXOffsetPos);
    if (key == "ipadOffsetPos") return Read(v, a.ipadOffsetPos);
    if (key == "ipadOffsetSize") return Read(v, a.ipadOffsetSize);
    return false;
}

}  // namespace

// Called by the WindowMgr constructor and again by InstantiateWin for each window it builds, so
// everything registered here has to bear repetition.
void RegisterWindowComponents() {
    eng::RegisterUIComponents();
    TavoUIObject3D::RegisterTemplate();
    eng::Prefab::RegisterComponent("WindowInfo", [](eng::GameObject& object, const json& props) {
        WindowInfo* info = object.GetOrAddComponent<WindowInfo>();
        Each(object, props, "WindowInfo", [&](const std::string& k, const json& v) { return ReadInfo(*info, k, v); });
    });
    eng::Prefab::RegisterComponent("Adapt", [](eng::GameObject& object, const json& props) {
        // Templates are built inactive, so Awake sees these values.
        Adapt* adapt = object.GetOrAddComponent<Adapt>();
        Each(object, props, "Adapt", [&](const std::string& k, const json& v) { return ReadAdapt(*adapt, k, v); });
    });
    // A one-line label whose font steps down until its text fits its width.
    eng::Prefab::RegisterComponent("CaptionFit", [](eng::GameObject& object, const json& props) {
        CaptionFit* fit = object.GetOrAddComponent<CaptionFit>();
        // A missing or non-integer size, such as 12.5, is passed over without a log line and the
        // component's own value stays.
        if (auto min = props.find("minFontSize"); min != props.end() && min->is_number_integer()) fit->minFontSize = *min;
    });
    // The version label of the loading screen, from the product record.
    eng::Prefab::RegisterComponent("Version", [](eng::GameObject& object, const json&) { object.GetOrAddComponent<Version>(); });
    // A label that shows its template text as a localisation key.
    eng::Prefab::RegisterComponent("LangProxy", [](eng::GameObject& object, const json& props) {
        LangProxy* proxy = object.GetOrAddComponent<LangProxy>();
        if (auto key = props.find("key"); key != props.end() && key->is_string()) proxy->baseKey = key->get<std::string>();
    });
}
