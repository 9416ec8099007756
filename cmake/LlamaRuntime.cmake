# llama.cpp for the program and the tests: the interface target `llama_runtime`
# (headers llama.h, llama-cpp.h, ggml.h, ggml-backend.h, gguf.h; libllama, libggml,
# libggml-base) and quillmere_use_runtime(target), which every executable that links
# it calls.
#
# By default llama.cpp comes from the private runtime that scripts/setup-runtime
# unpacks into QUILLMERE_RUNTIME_DIR: Debian unstable's libllama with the newer glibc
# and libstdc++ it was built against. An executable linking it runs under the
# runtime's own dynamic loader and carries a DT_RPATH (not RUNPATH) into the runtime,
# so every library of the process, the system's GTK and WebKit included, shares the
# runtime's libc, libm and libstdc++. Nothing sets LD_LIBRARY_PATH: WebKit's helper
# processes are system programs and must keep the system's loader.
#
# With QUILLMERE_SYSTEM_LLAMA=ON the system's llama.cpp is used as it is (macOS with
# Homebrew, newer distributions) and quillmere_use_runtime adds nothing.
#
# C++ sees QUILLMERE_GGML_BACKEND_DIR, the folder that holds ggml's CPU backends, to
# pass to ggml_backend_load_all_from_path(); it is "" when ggml finds its backends
# itself (ggml_backend_load_all()). A system's ggml knows its own backend folder, and
# that folder moves with each upgrade (Homebrew's lies under the versioned Cellar), so
# with a system llama.cpp the program never names it.

add_library(llama_runtime INTERFACE)

if(QUILLMERE_SYSTEM_LLAMA)
  find_package(llama CONFIG QUIET)
  if(TARGET llama)
    target_link_libraries(llama_runtime INTERFACE llama)
  else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(LLAMA REQUIRED IMPORTED_TARGET llama)
    target_link_libraries(llama_runtime INTERFACE PkgConfig::LLAMA)
  endif()
  target_compile_definitions(llama_runtime INTERFACE QUILLMERE_GGML_BACKEND_DIR="")
  # The version the diagnostics report names.
  if(llama_VERSION)
    target_compile_definitions(llama_runtime INTERFACE QUILLMERE_LLAMA_VERSION="${llama_VERSION}")
  elseif(LLAMA_VERSION)
    target_compile_definitions(llama_runtime INTERFACE QUILLMERE_LLAMA_VERSION="${LLAMA_VERSION}")
  endif()
  function(quillmere_use_runtime target)
  endfunction()
  return()
endif()

set(QUILLMERE_RUNTIME_LIB_DIR "${QUILLMERE_RUNTIME_DIR}/usr/lib/x86_64-linux-gnu")
set(QUILLMERE_RUNTIME_LOADER "${QUILLMERE_RUNTIME_LIB_DIR}/ld-linux-x86-64.so.2")
set(QUILLMERE_GGML_BACKEND_DIR "${QUILLMERE_RUNTIME_LIB_DIR}/ggml/backends0")
foreach(needed
    "${QUILLMERE_RUNTIME_DIR}/usr/include/llama.h"
    "${QUILLMERE_RUNTIME_LOADER}"
    "${QUILLMERE_GGML_BACKEND_DIR}")
  if(NOT EXISTS "${needed}")
    message(FATAL_ERROR "The private llama.cpp runtime is missing from ${QUILLMERE_RUNTIME_DIR} "
      "(no ${needed}). Run scripts/setup-runtime (scripts/setup runs it), "
      "or configure with -DQUILLMERE_SYSTEM_LLAMA=ON where the system has llama.cpp.")
  endif()
endforeach()
# Configure again when the runtime is made anew.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${QUILLMERE_RUNTIME_DIR}/VERSIONS")

# The runtime holds no other headers (no libc6-dev), so its include folder cannot
# shadow the system's. SYSTEM keeps llama.cpp's headers out of our warnings.
target_include_directories(llama_runtime SYSTEM INTERFACE "${QUILLMERE_RUNTIME_DIR}/usr/include")
target_link_libraries(llama_runtime INTERFACE
  "${QUILLMERE_RUNTIME_LIB_DIR}/libllama.so"
  "${QUILLMERE_RUNTIME_LIB_DIR}/libggml.so"
  "${QUILLMERE_RUNTIME_LIB_DIR}/libggml-base.so")
target_compile_definitions(llama_runtime INTERFACE
  QUILLMERE_GGML_BACKEND_DIR="${QUILLMERE_GGML_BACKEND_DIR}")
# The version the diagnostics report names: the runtime's libllama0 package.
file(STRINGS "${QUILLMERE_RUNTIME_DIR}/VERSIONS" QUILLMERE_LLAMA_PACKAGE REGEX "^libllama0 ")
if(QUILLMERE_LLAMA_PACKAGE)
  string(REPLACE "libllama0 " "" QUILLMERE_LLAMA_PACKAGE "${QUILLMERE_LLAMA_PACKAGE}")
  target_compile_definitions(llama_runtime INTERFACE
    "QUILLMERE_LLAMA_VERSION=\"${QUILLMERE_LLAMA_PACKAGE} (Debian package libllama0)\"")
endif()

# quillmere_use_runtime(<executable>): run under the runtime's loader with a DT_RPATH
# into the runtime. The RPATH goes through CMake's own properties so that an install
# rewrites it cleanly; --disable-new-dtags makes the linker write it as DT_RPATH,
# which, unlike DT_RUNPATH, also applies to the dependencies of the system's libraries.
# The program itself compiles and links against the system's glibc (the runtime has no
# development files) and runs on the runtime's newer one, which keeps every older
# symbol version. libllama, though, asks for symbol versions that only the newer glibc
# has, so the link must not check the libraries' own undefined symbols against the
# system's copies: --allow-shlib-undefined.
function(quillmere_use_runtime target)
  target_link_options(${target} PRIVATE
    "LINKER:--dynamic-linker=${QUILLMERE_RUNTIME_LOADER}"
    "LINKER:--disable-new-dtags"
    "LINKER:--allow-shlib-undefined")
  set_property(TARGET ${target} APPEND PROPERTY BUILD_RPATH "${QUILLMERE_RUNTIME_LIB_DIR}")
  set_property(TARGET ${target} APPEND PROPERTY INSTALL_RPATH "${QUILLMERE_RUNTIME_LIB_DIR}")
endfunction()
