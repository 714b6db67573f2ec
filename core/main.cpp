#include <cstdio>
#include <cstdlib>

#include "core/game_main.h"
#include "platform/platform.h"

int main()
{
    if (game_main() == -1) {
        // It could not start: say why.
        std::fprintf(stderr, "quillmere: %s\n", kit_start_failure());
        return EXIT_FAILURE;
    }
    return 0;
}
