# The plug-ins' import library for ScriptHookV.dll, and the export list of our double of it,
# both from the one list in script_frame/ScriptHookV.def (our name == decorated name).
set(LW_SCRIPTHOOKV_DEF ${CMAKE_SOURCE_DIR}/script_frame/ScriptHookV.def)
set(LW_SCRIPTHOOKV_IMPORTS ${CMAKE_BINARY_DIR}/libScriptHookV_imports.a)

# dlltool leaves two empty files of its own in TMPDIR at every run: it is given a folder of the
# build tree instead, removed afterwards.
set(lwDlltoolTemp ${CMAKE_BINARY_DIR}/dlltool-temp)
add_custom_command(
    OUTPUT ${LW_SCRIPTHOOKV_IMPORTS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${lwDlltoolTemp}
    COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${lwDlltoolTemp}
            ${CMAKE_DLLTOOL} --machine i386:x86-64 --input-def ${LW_SCRIPTHOOKV_DEF}
            --output-lib ${LW_SCRIPTHOOKV_IMPORTS}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${lwDlltoolTemp}
    DEPENDS ${LW_SCRIPTHOOKV_DEF}
    COMMENT "Import library for ScriptHookV.dll")
add_custom_target(ScriptHookVImports DEPENDS ${LW_SCRIPTHOOKV_IMPORTS})

# The double exports each decorated name for the extern "C" function of our name.
file(READ ${LW_SCRIPTHOOKV_DEF} lwDefText)
string(REGEX REPLACE ";[^\n]*\n" "" lwDefText "${lwDefText}")
string(REGEX REPLACE "([A-Za-z0-9_]+) == ([^\n]+)" "\\2 = \\1" lwDefText "${lwDefText}")
string(PREPEND lwDefText "; Made from script_frame/ScriptHookV.def: decorated export name = our function.\n")
set(LW_SCRIPTHOOKV_EXPORTS_DEF ${CMAKE_BINARY_DIR}/ScriptHookV_exports.def)
file(WRITE ${LW_SCRIPTHOOKV_EXPORTS_DEF}.new "${lwDefText}")
file(COPY_FILE ${LW_SCRIPTHOOKV_EXPORTS_DEF}.new ${LW_SCRIPTHOOKV_EXPORTS_DEF} ONLY_IF_DIFFERENT)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                                           ${LW_SCRIPTHOOKV_DEF})
