/*
 * Hands WindowMgr the four window types of the match in one call, so the caller needs none of the
 * window classes' own headers.
 */
#include "match3/gui/Match3Windows.h"

#include "framework/window/WindowMgr.h"
#include "match3/gui/Match3GameCompleteWindow.h"
#include "match3/gui/Match3GameInfoWindow.h"
#include "match3/gui/Match3GameItemWindow.h"
#include "match3/gui/Match3GameWindow.h"

void RegisterMatch3Windows() {
    WindowMgr::RegisterWindow<Match3GameWindow>();
    WindowMgr::RegisterWindow<Match3GameCompleteWindow>();
    WindowMgr::RegisterWindow<Match3GameInfoWindow>();
    WindowMgr::RegisterWindow<Match3GameItemWindow>();
}
