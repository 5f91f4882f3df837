# Header-only libraries for the cross build. Debian installs them for the host under
# /usr/include, which the MinGW compiler must never search (it would pick up glibc's headers),
# so each is offered from a folder of its own holding just a link to it. Defining the target
# first makes the package's own config step aside.
find_path(LW_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(LW_NLOHMANN_JSON_INCLUDE)
    set(lwHeaders ${CMAKE_BINARY_DIR}/host-headers)
    file(MAKE_DIRECTORY ${lwHeaders})
    file(CREATE_LINK ${LW_NLOHMANN_JSON_INCLUDE}/nlohmann ${lwHeaders}/nlohmann SYMBOLIC)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                                  ${lwHeaders})
endif()
