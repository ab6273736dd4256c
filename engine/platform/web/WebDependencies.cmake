# What the browser build links instead of the system's libraries. Included by the top
# CMakeLists.txt when it is configured with Emscripten (make web).

enable_language(C)

# Standard names for the C++ library's coroutine types (see compat/coroutine).
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/compat")
# This compiler still finds the experimental names first and says so at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Errors travel as C++ exceptions (a bad asset, an unusable store), so the module catches them
# with the browser's own exception handling.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# SQLite from its amalgamation (scripts/fetch-sqlite.sh puts the pinned, checked copy there).
set(HATCHVALE_SQLITE_DIR "" CACHE PATH "folder holding sqlite3.c and sqlite3.h")
if(NOT EXISTS "${HATCHVALE_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "HATCHVALE_SQLITE_DIR must name the folder of SQLite's amalgamation (run make web)")
endif()
add_library(hv_sqlite3 STATIC "${HATCHVALE_SQLITE_DIR}/sqlite3.c")
target_include_directories(hv_sqlite3 SYSTEM PUBLIC "${HATCHVALE_SQLITE_DIR}")
# No extensions to load and no threads in the page; the store keeps its write-ahead log in the
# process's memory (exclusive locking), since the browser's file system cannot share it.
target_compile_definitions(hv_sqlite3 PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=0
  SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_DQS=0)
target_compile_options(hv_sqlite3 PRIVATE -O2 -w)
add_library(SQLite::SQLite3 ALIAS hv_sqlite3)

# The header-only libraries come from the system's include folder, one folder each, so the
# compiler never sees the host's C library headers.
set(hv_web_headers "${PROJECT_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${hv_web_headers}")
foreach(dir nlohmann cereal)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing (make deps installs it)")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${hv_web_headers}/${dir}" SYMBOLIC)
endforeach()
# On a desktop they sit in the compiler's default include folder; here every target sees them.
include_directories(SYSTEM "${hv_web_headers}")
add_library(hv_header_only INTERFACE)
add_library(nlohmann_json::nlohmann_json ALIAS hv_header_only)
add_library(cereal::cereal ALIAS hv_header_only)
set(STB_INCLUDE_DIR "${hv_web_headers}/stb")
file(CREATE_LINK "/usr/include/stb" "${STB_INCLUDE_DIR}" SYMBOLIC)
add_library(Threads::Threads INTERFACE IMPORTED)
