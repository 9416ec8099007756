# The portability build: the initial cache of build-portable/, which `make test`
# configures with `cmake -C cmake/Portability.cmake`.
#
# A Mac builds Quillmere with Apple's clang, libc++ and Homebrew's current
# cpp-httplib. This build checks as much of that as Linux can: every source and every
# test compiled by clang against libc++ and the newest cpp-httplib that Debian offers
# (scripts/fetch-httplib puts its header in .deps/httplib), with GoogleTest built from
# Debian's sources on the same standard library. `make test` then runs the unit tests
# of this build. llama.cpp still comes from the private runtime: its C interface does
# not care which C++ library the program uses.
set(CMAKE_C_COMPILER clang CACHE STRING "")
set(CMAKE_CXX_COMPILER clang++ CACHE STRING "")
set(CMAKE_CXX_FLAGS "-stdlib=libc++" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS "-stdlib=libc++" CACHE STRING "")
set(CMAKE_SHARED_LINKER_FLAGS "-stdlib=libc++" CACHE STRING "")
set(QUILLMERE_HTTPLIB_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}/../.deps/httplib/include" CACHE PATH "")
set(QUILLMERE_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "")
