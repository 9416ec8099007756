# Makes an installed Quillmere.app run on any Mac of its minimum macOS, not only on
# the one that built it. The install step of cmake/Packaging.cmake runs it (so
# `cmake --install` and the DMG of `cpack` both get it) with these values:
#   APP           the installed bundle
#   BACKEND_DIR   ggml's folder of backend modules to bundle; "" when ggml has its
#                 backends built in
#   LIBRARY_DIRS  where the libraries that the program links lie (Homebrew's folders)
#   ENTITLEMENTS  the hardened runtime's entitlements (macos/Quillmere.entitlements)
#   SIGNING_IDENTITY  codesign's identity: "-" (ad hoc) or a Developer ID Application
#                 certificate in the keychain (QUILLMERE_SIGNING_IDENTITY)
#
# 1. ggml's backend modules go into Contents/Frameworks, where the program loads them
#    from (host/packaging.cpp), since ggml's own folder is that of the build machine.
# 2. fixup_bundle copies every library that the program and the modules need, the
#    system's aside, into Contents/Frameworks and rewrites each reference (install
#    names) to point at the copy.
# 3. LSMinimumSystemVersion is raised to the newest macOS that any bundled file was
#    built for: Homebrew builds its bottles for the macOS they are installed on.
# 4. Each library is signed, then the bundle with the hardened runtime: ad hoc by
#    default, which runs on the Mac that built it (and elsewhere only once the user
#    allows it, README.md); with a Developer ID, with a secure time stamp, ready for
#    notarisation.
include(BundleUtilities)

if(NOT DEFINED SIGNING_IDENTITY OR SIGNING_IDENTITY STREQUAL "")
  set(SIGNING_IDENTITY "-")
endif()
foreach(needed APP LIBRARY_DIRS ENTITLEMENTS)
  if(NOT DEFINED ${needed})
    message(FATAL_ERROR "bundle.cmake needs ${needed}")
  endif()
endforeach()
set(frameworks "${APP}/Contents/Frameworks")
file(MAKE_DIRECTORY "${frameworks}")

# 1. The backend modules.
set(modules "")
if(BACKEND_DIR)
  if(NOT IS_DIRECTORY "${BACKEND_DIR}")
    message(FATAL_ERROR "ggml's backend folder ${BACKEND_DIR} is gone (was ggml upgraded?); configure again")
  endif()
  file(GLOB backend_files "${BACKEND_DIR}/libggml-*.so")
  if(NOT backend_files)
    message(FATAL_ERROR "No ggml backend modules in ${BACKEND_DIR}")
  endif()
  foreach(backend ${backend_files})
    get_filename_component(name "${backend}" NAME)
    file(COPY_FILE "${backend}" "${frameworks}/${name}")
    file(CHMOD "${frameworks}/${name}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    list(APPEND modules "${frameworks}/${name}")
  endforeach()
endif()

# 2. The libraries and their install names. Homebrew installs its libraries read-only.
set(BU_CHMOD_BUNDLE_ITEMS ON)
fixup_bundle("${APP}" "${modules}" "${LIBRARY_DIRS}")

# 3. The minimum macOS.
file(GLOB_RECURSE bundled LIST_DIRECTORIES false "${APP}/Contents/MacOS/*" "${frameworks}/*")
execute_process(COMMAND /usr/libexec/PlistBuddy -c "Print :LSMinimumSystemVersion" "${APP}/Contents/Info.plist"
  OUTPUT_VARIABLE minimum OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(needs_newest "")
foreach(file ${bundled})
  execute_process(COMMAND otool -l "${file}" OUTPUT_VARIABLE load_commands ERROR_QUIET)
  # LC_BUILD_VERSION writes "minos 14.0"; the older LC_VERSION_MIN_MACOSX "version 10.15".
  string(REGEX MATCHALL "minos [0-9.]+|LC_VERSION_MIN_MACOSX[^v]*version [0-9.]+" found "${load_commands}")
  foreach(entry ${found})
    string(REGEX REPLACE ".* " "" version "${entry}")
    if(version VERSION_GREATER minimum)
      set(minimum "${version}")
      set(needs_newest "${file}")
    endif()
  endforeach()
endforeach()
if(needs_newest)
  message(STATUS "Quillmere.app needs macOS ${minimum} or newer, for ${needs_newest}")
  execute_process(COMMAND plutil -replace LSMinimumSystemVersion -string "${minimum}" "${APP}/Contents/Info.plist"
    COMMAND_ERROR_IS_FATAL ANY)
endif()

# 4. Signing. Rewriting install names has voided the libraries' own signatures, and
# Apple silicon runs no unsigned code. Notarisation wants a secure time stamp, which
# an ad hoc signature cannot have.
if(SIGNING_IDENTITY STREQUAL "-")
  set(time_stamp --timestamp=none)
  set(signed_as "ad hoc")
else()
  set(time_stamp --timestamp)
  set(signed_as "by \"${SIGNING_IDENTITY}\"")
endif()
file(GLOB nested LIST_DIRECTORIES false "${frameworks}/*")
foreach(file ${nested})
  execute_process(COMMAND codesign --force --sign "${SIGNING_IDENTITY}" ${time_stamp} "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND codesign --force --sign "${SIGNING_IDENTITY}" ${time_stamp} --options runtime
    --entitlements "${ENTITLEMENTS}" "${APP}"
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND codesign --verify --strict --verbose=1 "${APP}" COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Quillmere.app: libraries bundled, signed ${signed_as} with the hardened runtime")
