// GetPrivateProfileIntA and WritePrivateProfileStringA of the Linux build: the plug-ins' INI
// files live in the current game's directory, and every successful write shows on the
// timeline. The Windows build uses the system's own functions instead. What they allocate is
// the game's, not the calling plug-in's.
#include "../script_frame/host.h"
#include "game.h"
#include "profile_files.h"

extern "C" unsigned GetPrivateProfileIntA(const char* section, const char* key, int defaultValue,
                                          const char* path) {
    if (currentGame == nullptr)
        return static_cast<unsigned>(defaultValue);
    const CountedAsGame platformWork;
    return static_cast<unsigned>(
        ProfileFileReadInt(currentGame->GameDirectory(), section, key, defaultValue, path));
}

// Only the form the plug-ins use: one section and key (no listing of names). The value is cut
// to the buffer, always ended by a NUL; the result counts the characters copied.
extern "C" DWORD GetPrivateProfileStringA(const char* section, const char* key,
                                          const char* defaultText, char* buffer, DWORD size,
                                          const char* path) {
    if (buffer == nullptr || size == 0)
        return 0;
    std::string value = defaultText != nullptr ? defaultText : "";
    if (currentGame != nullptr) {
        const CountedAsGame platformWork;
        value =
            ProfileFileReadString(currentGame->GameDirectory(), section, key, defaultText, path);
    }
    const std::size_t copied = value.size() < size - 1 ? value.size() : size - 1;
    value.copy(buffer, copied);
    buffer[copied] = '\0';
    return static_cast<DWORD>(copied);
}

extern "C" int WritePrivateProfileStringA(const char* section, const char* key, const char* text,
                                          const char* path) {
    if (currentGame == nullptr)
        return 0;
    const CountedAsGame platformWork;
    std::string writtenName;
    if (!ProfileFileWrite(currentGame->GameDirectory(), section, key, text, path, writtenName))
        return 0;
    if (!writtenName.empty())
        currentGame->FileWritten(writtenName);
    return 1;
}
