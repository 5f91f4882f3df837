// The plug-ins' whole view of the platform: the ScriptHookV operations and the Windows
// functions they use, declared here by us (no SDK header). On Windows the host operations are
// imported from ScriptHookV.dll through our own import library; on Linux the emulated game
// defines them all, the files inside its game folder.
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
typedef void* FileHandle;   // HANDLE of a file; InvalidFileHandle when it could not be opened
inline const FileHandle InvalidFileHandle = reinterpret_cast<FileHandle>(std::intptr_t{-1});

// WIN32_FILE_ATTRIBUTE_DATA: a file's attributes, times (100 ns since 1601, in two halves) and
// size, as GetFileAttributesExA gives them for its information level 0.
struct FileTimeHalves {
    DWORD low;
    DWORD high;
};
struct FileAttributeData {
    DWORD attributes;
    FileTimeHalves created;
    FileTimeHalves accessed;
    FileTimeHalves written;
    DWORD sizeHigh;
    DWORD sizeLow;
};
// SYSTEMTIME: a date and time in eight 16-bit fields, month 1-12 and Sunday 0.
struct LocalTime {
    std::uint16_t year, month, dayOfWeek, day, hour, minute, second, milliseconds;
};
typedef void (*ScriptMainFn)();
typedef void (*PresentCallbackFn)(void* swapChain);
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
// The game's version and edition: the legacy edition's builds count from 0, the enhanced
// edition's from 1001; -1 when ScriptHookV does not know the build.
LW_HOST_OP int getGameVersion();
// The rest of the host's interface. Our plug-ins call none of these; the emulated game answers
// them for any plug-in that does (tests/plugins/host_interface_probe.cpp calls each).
// scriptUnregisterModule is the overload of scriptUnregister that takes the module.
LW_HOST_OP void scriptRegisterAdditionalThread(ModuleHandle module, ScriptMainFn scriptMain);
LW_HOST_OP void scriptUnregisterModule(ModuleHandle module);
LW_HOST_OP std::uint64_t* getGlobalPtr(int id);
LW_HOST_OP int worldGetAllVehicles(int* handles, int size);
LW_HOST_OP int worldGetAllPeds(int* handles, int size);
LW_HOST_OP int worldGetAllObjects(int* handles, int size);
LW_HOST_OP int worldGetAllPickups(int* handles, int size);
LW_HOST_OP std::uint8_t* getScriptHandleBaseAddress(int handle);
LW_HOST_OP int createTexture(const char* fileName);
LW_HOST_OP void drawTexture(int id, int index, int level, int time, float sizeX, float sizeY,
                            float centerX, float centerY, float posX, float posY, float rotation,
                            float screenHeightScaleFactor, float r, float g, float b, float a);
LW_HOST_OP void presentCallbackRegister(PresentCallbackFn callback);
LW_HOST_OP void presentCallbackUnregister(PresentCallbackFn callback);

// Windows
LW_IMPORT DWORD GetTickCount(void);
LW_IMPORT short GetAsyncKeyState(int virtualKey);
LW_IMPORT unsigned GetPrivateProfileIntA(const char* section, const char* key, int defaultValue,
                                         const char* path);
LW_IMPORT int WritePrivateProfileStringA(const char* section, const char* key, const char* text,
                                         const char* path);
// [Keys] values are names as well as numbers.
LW_IMPORT DWORD GetPrivateProfileStringA(const char* section, const char* key,
                                         const char* defaultText, char* buffer, DWORD size,
                                         const char* path);
// The per-user folder, the log and which save is the later one. On Windows only the plug-ins
// declare them: gamesim.exe and our ScriptHookV.dll have the system's own declarations, whose
// parameter types (security attributes, an information-level enum) differ from these.
#if !defined(_WIN32) || defined(LW_PLUGIN)
LW_IMPORT DWORD GetEnvironmentVariableA(const char* name, char* buffer, DWORD size);
LW_IMPORT int CreateDirectoryA(const char* path, void* security);
LW_IMPORT int GetFileAttributesExA(const char* path, int infoLevel, FileAttributeData* data);
LW_IMPORT FileHandle CreateFileA(const char* path, DWORD access, DWORD share, void* security,
                                 DWORD disposition, DWORD flags, void* templateFile);
LW_IMPORT int WriteFile(FileHandle file, const void* bytes, DWORD count, DWORD* written,
                        void* overlapped);
// A save into the game folder retires the per-user copy, so that one existing is the later save.
LW_IMPORT int DeleteFileA(const char* path);
// A settings file read whole, to tell the player of a hand edit's mistakes by line.
LW_IMPORT int ReadFile(FileHandle file, void* bytes, DWORD count, DWORD* read, void* overlapped);
LW_IMPORT int CloseHandle(FileHandle handle);
// The log: the previous session's kept, and when and where this one started.
LW_IMPORT int MoveFileExA(const char* from, const char* to, DWORD flags);
LW_IMPORT void GetLocalTime(LocalTime* time);
LW_IMPORT DWORD GetCurrentDirectoryA(DWORD size, char* buffer);
#endif
}
