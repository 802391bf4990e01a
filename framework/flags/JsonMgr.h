#pragma once
#include <functional>

#include "framework/core/Singleton.h"
#include "framework/flags/JsonInfo.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class JsonMgr : public Singleton<JsonMgr> {
public:
    void Init(std::function<void()> cb) { callback = std::move(cb); }
    JsonInfo& GetJsonInfo() { return jsonInfo; }

    JsonInfo jsonInfo;
    std::function<void()> callback;
};
