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

include(LlamaRuntime)
target_link_libraries(quillmere_deps INTERFACE llama_runtime)
