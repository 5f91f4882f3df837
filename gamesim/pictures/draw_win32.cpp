// gamesim.exe draws no pictures: the drawing library is built for Linux only, and the pictures
// of a scenario are the same on both builds. `picture` and `map` still play, so that every
// scenario runs under Wine too, and stderr says once that nothing was drawn.
#include <cstdio>

#include "pictures/draw.h"

static bool Skip(const std::string& path) {
    static bool told = false;
    if (!told) {
        std::fprintf(stderr,
                     "gamesim.exe: pictures are drawn by the Linux build only; %s and "
                     "later ones are not written\n",
                     path.c_str());
        told = true;
    }
    return true;
}

bool WriteScreenPicture(const World&, const std::string& path, std::string*) {
    return Skip(path);
}

bool WriteMapPicture(const World&, const std::string& path, std::string*) {
    return Skip(path);
}

bool FullWidthFaceInstalled() {
    return false;
}
