// A small DLL that calls the two system functions gamesim.exe redirects, the way a plug-in does:
// through its own import table.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

extern "C" __declspec(dllexport) DWORD ProbeTicks() {
    return GetTickCount();
}
extern "C" __declspec(dllexport) SHORT ProbeKey(int virtualKey) {
    return GetAsyncKeyState(virtualKey);
}
