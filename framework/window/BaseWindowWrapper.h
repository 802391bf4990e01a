#pragma once
#include "engine/core/TypeName.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/WindowMgr.h"

// Gives each window class its single instance, created (not opened) on first request.
template <typename T>
class BaseWindowWrapper : public BaseWindow {
public:
    static T* Instance() { return WindowMgr::InstanceOf(instance_); }

private:
    static inline eng::Ref<T> instance_;
};
