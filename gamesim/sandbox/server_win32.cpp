// gamesim.exe has no sandbox: the server library is built for Linux only. The sandbox plays the
// same plug-in sources, so nothing is lost by serving them from the Linux build.
#include <cstdio>

#include "sandbox/server.h"

int Serve(int, char**) {
    std::fprintf(stderr, "gamesim: serve is in the Linux build only\n");
    return 2;
}
