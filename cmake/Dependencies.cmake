# Libraries the program links, gathered in the interface target `quillmere_deps`.
# llama.cpp comes from cmake/LlamaRuntime.cmake, which also supplies
# quillmere_use_runtime(target): the link options every executable needs.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# Debian's cpp-httplib is a compiled library; its pkg-config flags (TLS, zlib and
# brotli support) change class layouts, so they must be used as given.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(quillmere_deps INTERFACE)
target_link_libraries(quillmere_deps INTERFACE
  Threads::Threads CURL::libcurl PkgConfig::LIBZIP PkgConfig::HTTPLIB nlohmann_json::nlohmann_json)
# The DOCX export deflates its parts with zlib itself. Linked by name: a full path
# would make CMake warn that the private runtime's zlib shadows the system's.
target_link_libraries(quillmere_deps INTERFACE z)

# The native window of packaged mode: GTK 3 with WebKit2GTK 4.1 on Linux, Cocoa with
# WKWebView on macOS (host/window_cocoa.mm, added by cmake/Packaging.cmake).
if(APPLE)
  target_link_libraries(quillmere_deps INTERFACE "-framework Cocoa" "-framework WebKit")
else()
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
