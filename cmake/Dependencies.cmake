# Libraries the program links, gathered in the interface target `quillmere_deps`.
# llama.cpp comes from cmake/LlamaRuntime.cmake, which also supplies
# quillmere_use_runtime(target): the link options every executable needs.
#
# Each library is found through its own CMake package where it installs one (as
# Homebrew's do), and through pkg-config only where it has nothing else (Debian 12's
# cpp-httplib; GTK and WebKitGTK on Linux). So a Mac needs no pkg-config.
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(PkgConfig QUIET)

# libzip::zip. Debian 12's CMake package for libzip names tools that another package
# holds and fails to load without them, so pkg-config goes first where there is one.
if(PKG_CONFIG_FOUND)
  pkg_check_modules(LIBZIP QUIET IMPORTED_TARGET GLOBAL libzip)
endif()
if(TARGET PkgConfig::LIBZIP)
  add_library(libzip::zip ALIAS PkgConfig::LIBZIP)
else()
  find_package(libzip CONFIG REQUIRED)
endif()

add_library(quillmere_deps INTERFACE)
target_link_libraries(quillmere_deps INTERFACE
  Threads::Threads CURL::libcurl libzip::zip nlohmann_json::nlohmann_json)
# The DOCX export deflates its parts with zlib itself. Linked by name: a full path
# would make CMake warn that the private runtime's zlib shadows the system's.
target_link_libraries(quillmere_deps INTERFACE z)

# cpp-httplib, in one of three forms:
#   - a folder holding the header-only httplib.h (QUILLMERE_HTTPLIB_INCLUDE_DIR; the
#     portability build takes Debian unstable's from .deps/httplib), compiled with
#     the TLS and zlib support that Homebrew's package turns on;
#   - its CMake package (Homebrew, newer distributions): httplib::httplib;
#   - Debian 12's compiled library through pkg-config, whose flags (TLS, zlib and
#     brotli support) change class layouts and so must be used as given.
if(QUILLMERE_HTTPLIB_INCLUDE_DIR)
  if(NOT EXISTS "${QUILLMERE_HTTPLIB_INCLUDE_DIR}/httplib.h")
    message(FATAL_ERROR "No httplib.h in QUILLMERE_HTTPLIB_INCLUDE_DIR (${QUILLMERE_HTTPLIB_INCLUDE_DIR}); "
      "scripts/fetch-httplib fetches the portability build's copy")
  endif()
  find_package(OpenSSL REQUIRED)
  find_package(ZLIB REQUIRED)
  add_library(quillmere_httplib INTERFACE)
  target_include_directories(quillmere_httplib SYSTEM INTERFACE
    "${QUILLMERE_HTTPLIB_INCLUDE_DIR}" ${OPENSSL_INCLUDE_DIR} ${ZLIB_INCLUDE_DIRS})
  target_compile_definitions(quillmere_httplib INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT)
  # Linked by name: the private runtime holds newer copies of these libraries, and a
  # full path would only make CMake warn that the runtime's copies shadow the system's.
  target_link_libraries(quillmere_httplib INTERFACE ssl crypto z)
  target_link_libraries(quillmere_deps INTERFACE quillmere_httplib)
else()
  find_package(httplib CONFIG QUIET)
  if(TARGET httplib::httplib)
    target_link_libraries(quillmere_deps INTERFACE httplib::httplib)
  elseif(PKG_CONFIG_FOUND)
    pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
    target_link_libraries(quillmere_deps INTERFACE PkgConfig::HTTPLIB)
  else()
    message(FATAL_ERROR "cpp-httplib not found: neither its CMake package (httplib) nor pkg-config")
  endif()
endif()

# The native window of packaged mode: GTK 3 with WebKit2GTK 4.1 on Linux, Cocoa with
# WKWebView on macOS (host/window_cocoa.mm, added by cmake/Packaging.cmake).
if(APPLE)
  target_link_libraries(quillmere_deps INTERFACE "-framework Cocoa" "-framework WebKit")
else()
  find_package(PkgConfig REQUIRED)  # GTK and WebKitGTK have no CMake packages
  pkg_check_modules(GTK REQUIRED IMPORTED_TARGET gtk+-3.0)
  pkg_check_modules(WEBKITGTK REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
  # Their pkg-config files name zlib, which the program never calls; linking it would
  # only make CMake warn that the private runtime's zlib shadows the system's.
  foreach(toolkit_target PkgConfig::GTK PkgConfig::WEBKITGTK)
    get_target_property(toolkit_libraries ${toolkit_target} INTERFACE_LINK_LIBRARIES)
    list(FILTER toolkit_libraries EXCLUDE REGEX "/libz\\.so$")
    set_target_properties(${toolkit_target} PROPERTIES INTERFACE_LINK_LIBRARIES "${toolkit_libraries}")
  endforeach()
  target_link_libraries(quillmere_deps INTERFACE PkgConfig::GTK PkgConfig::WEBKITGTK)
endif()

include(LlamaRuntime)
target_link_libraries(quillmere_deps INTERFACE llama_runtime)
