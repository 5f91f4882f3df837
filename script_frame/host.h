// The plug-ins' whole view of the platform: the eight ScriptHookV operations and the
// four Windows functions, declared here by us (no SDK header). On Windows the host
// operations are imported from ScriptHookV.dll through our own import library; on Linux
// the emulated game defines all twelve.
#pragma once

#include <cstdint>

#if defined(_WIN32)
typedef unsigned long DWORD; // 32 bits on Windows
#define LW_EXPORT __declspec(dllexport)
#define LW_IMPORT __declspec(dllimport)
#else
typedef std::uint32_t DWORD;
#define LW_EXPORT __attribute__((visibility("default")))
#define LW_IMPORT
#endif

// Our Windows double of ScriptHookV.dll defines the host operations itself (LW_BUILDING_HOST);
// everything else imports them.
#if defined(LW_BUILDING_HOST)
#define LW_HOST_OP
#else
#define LW_HOST_OP LW_IMPORT
#endif

typedef void* ModuleHandle; // HINSTANCE
typedef void (*ScriptMainFn)();
typedef void (*KeyboardHandlerFn)(DWORD key, std::uint16_t repeats, std::uint8_t scanCode,
                                  int isExtended, int isWithAlt, int wasDownBefore, int isUpNow);

extern "C" {
// ScriptHookV
LW_HOST_OP void scriptRegister(ModuleHandle module, ScriptMainFn scriptMain);
LW_HOST_OP void scriptUnregister(ScriptMainFn scriptMain);
LW_HOST_OP void keyboardHandlerRegister(KeyboardHandlerFn handler);
LW_HOST_OP void keyboardHandlerUnregister(KeyboardHandlerFn handler);
LW_HOST_OP void scriptWait(DWORD ms);
LW_HOST_OP void nativeInit(std::uint64_t hash);
LW_HOST_OP void nativePush64(std::uint64_t value);
LW_HOST_OP std::uint64_t* nativeCall();

// Windows
LW_IMPORT DWORD GetTickCount(void);
LW_IMPORT short GetAsyncKeyState(int virtualKey);
LW_IMPORT unsigned GetPrivateProfileIntA(const char* section, const char* key, int defaultValue,
                                         const char* path);
LW_IMPORT int WritePrivateProfileStringA(const char* section, const char* key, const char* text,
                                         const char* path);
}
