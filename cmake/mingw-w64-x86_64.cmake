# Cross build for 64-bit Windows with MinGW-w64 (the posix-threads compilers). The runtime is
# linked statically so nothing of MinGW has to sit beside the .asi files in a player's game folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LW_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LW_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LW_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${LW_MINGW_PREFIX}-windres)
set(CMAKE_DLLTOOL ${LW_MINGW_PREFIX}-dlltool)
set(CMAKE_OBJDUMP ${LW_MINGW_PREFIX}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${LW_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
