// The folder of the sources gamesim was built from, alone in its file: a build of the same
// sources in another folder then compiles this one line again, not the files that use it.
#include "platform/os.h"

const char* SourceFolder() {
    return LW_SOURCE_DIR;
}
