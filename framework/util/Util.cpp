/*
 * Helpers that accept null objects, bind listeners, set label texts and sprites, and parse text
 * with a logged fallback. Sprites and button bindings live in one UtilCache held by the current
 * runtime, created when first asked for. The button functions go through BindingOf, which checks
 * that an entry still belongs to the button before it is used.
 */
#include "framework/util/Util.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LangProxy.h"
#include "framework/sound/SettingsMgr.h"

namespace {

// The caches of a run: sprites by "atlas/name" and each button's one binding.
struct UtilCache {
    struct Binding {
        eng::Ref<eng::Button> button;
        std::function<void()> wrapper;
        // One listener id for each AddListener call since the last removal.
        std::vector<int> ids;
    };
    std::map<std::string, std::shared_ptr<eng::Sprite>> spriteDic;
    // The pointer serves as a lookup key; Binding::button tells whether the entry is still
    // current.
    std::map<const eng::Button*, Binding> btnEventActionDic;
};

UtilCache& Cache() {
    eng::Runtime& rt = eng::Runtime::Current();
    auto* cache = rt.Get<UtilCache>();
    return cache ? *cache : *rt.Set(std::make_shared<UtilCache>());
}

// The binding of a live button; an entry left by a destroyed button at the same address is dropped.
UtilCache::Binding* BindingOf(eng::Button* button) {
    auto& bindings = Cache().btnEventActionDic;
    auto it = bindings.find(button);
    if (it == bindings.end()) return nullptr;
    if (it->second.button.get() != button) {
        bindings.erase(it);
        return nullptr;
    }
    return &it->second;
}

}  // namespace

// The text is set through a LangProxy on the label's object, added when missing, so a repeated
// call updates the same component.
void Util::SetText(eng::Text* label, const std::string& key, const LangArgs& args) {
    if (!label) return;
    label->gameObject()->GetOrAddComponent<LangProxy>()->SetData(key, args);
}

void Util::SetSprite(eng::Image* image, const std::string& sprite, const std::string& atlas, bool setNative) {
    if (!image) return;
    std::string key = atlas + "/" + sprite;
    auto& sprites = Cache().spriteDic;
    auto it = sprites.find(key);
    if (it == sprites.end()) {
        auto* store = eng::Runtime::Current().Get<eng::SpriteStore>();
        // A null result is stored as well, also when there is no sprite store, so the key is not
        // loaded again.
        it = sprites.emplace(key, store ? store->Load("Atlas/" + key) : nullptr).first;
    }
    if (!it->second) eng::Log::Error("Sprite is null " + key);
    image->SetSprite(it->second);
    if (setNative && it->second) image->SetNativeSize();
}

void Util::SetActiveExpend(eng::GameObject* object, bool active) {
    // Compares the object's own flag, not its state in the hierarchy, and skips the call when
    // nothing would change.
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// The action and vibrate count only when the button has no binding yet. Adding A and then B leaves
// A registered twice, so one click runs A twice.
void Util::AddListener(eng::Button* button, std::function<void()> action, bool vibrate) {
    if (!button) return;
    UtilCache::Binding* binding = BindingOf(button);
    if (!binding) {
        auto wrapper = [action = std::move(action), vibrate] {
            if (action) action();
            if (vibrate) SettingsMgr::Instance().BtnVibrate();
        };
        binding = &(Cache().btnEventActionDic[button] = UtilCache::Binding{button, wrapper, {}});
    }
    binding->ids.push_back(button->onClick.AddListener(binding->wrapper));
}

// The action and vibrate arguments are ignored: every listener added through AddListener goes. The
// binding itself stays, so a later AddListener restores the first action.
void Util::RemoveListener(eng::Button* button, std::function<void()>, bool) {
    if (!button) return;
    UtilCache::Binding* binding = BindingOf(button);
    if (!binding) return;
    for (int id : binding->ids) button->onClick.RemoveListener(id);
    binding->ids.clear();
}

int Util::AddListener(eng::EventTrigger* trigger, eng::PointerEventType type,
                      std::function<void(eng::PointerEventData&)> action) {
    if (!trigger) return 0;
    return trigger->EntryFor(type).callback.AddListener(std::move(action));
}

void Util::RemoveListener(eng::EventTrigger* trigger, eng::PointerEventType type, int id) {
    if (!trigger) return;
    // Scans the entries directly, because EntryFor would append one when the kind is missing.
    for (auto& entry : trigger->triggers) {
        if (entry.eventID == type) entry.callback.RemoveListener(id);
    }
}

// On failure out is overwritten with 0, unlike ToolMgr::TryParseValue, which leaves it unchanged.
bool Util::TryDoubleParse(const std::string& text, double& out) {
    auto v = eng::culture::ParseDouble(text);
    out = v.value_or(0);
    if (!v) eng::Log::Error(text + " Error:input string '" + text + "' was not in a correct format");
    return v.has_value();
}

bool Util::TryFloatParse(const std::string& text, float& out) {
    auto v = eng::culture::ParseFloat(text);
    out = v.value_or(0);
    if (!v) eng::Log::Error(text + " Error:input string '" + text + "' was not in a correct format");
    return v.has_value();
}

bool Util::TryDateTimeParse(const std::string& text, eng::culture::DateTime& out) {
    auto v = eng::culture::ParseGeneralDate(text);
    if (v) {
        out = *v;
        return true;
    }
    eng::WallClock& clock = eng::Runtime::Current().wallClock();
    int64_t now = clock.NowUnixSeconds();
    // The offset is added before the split into date fields so that the day is the local one:
    // 23:30 UTC at +2 h falls on the next day.
    out = eng::culture::CivilFromUnix(now + eng::WallClock::LocalOffsetSeconds(now));
    out.hour = out.minute = out.second = 0;
    eng::Log::Error(text + " Error:string '" + text + "' was not recognized as a valid DateTime");
    return false;
}
