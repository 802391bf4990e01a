// libFuzzer target: arbitrary bytes as a table text, through the parser and into row objects.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/refdata/RefMission.h"
#include "framework/refdata/RefUpgrade.h"

namespace {

// The row table outlives a call, so it is cleared first to keep rows of an earlier input out of
// this one. A null row traps, which the fuzzer reports as a crash.
template <typename T>
void LoadRows(const ParsedTable& table) {
    T::Table().Clear();
    TableLoader::LoadByTable<T>(table);
    for (const T* row : T::GetList()) {
        if (!row) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The initialiser of a static runs once per process, so the echo is switched off before the
    // first input is parsed and not again for later ones.
    static bool quiet = [] {
        eng::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ParsedTable table = D2TableMgr::LoadTableByText("fuzz", text, 2, 3);
    LoadRows<RefFloor>(table);
    LoadRows<RefMission>(table);
    LoadRows<RefUpgrade>(table);
    LoadRows<RefLanguage>(table);
    return 0;
}
