#include <cstdio>

#include "app/GameApp.h"
#include "app/Options.h"

// Read by jemalloc as it starts: its memory in 2 MB pages where the kernel allows them, so the
// start-up's first touches of the heap fault a few large pages instead of thousands of small ones.
extern "C" [[gnu::used, gnu::visibility("default")]] const char* malloc_conf = "thp:always";

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    GameApp app(std::move(*options));
    return app.Run();
}
