# Installation and packages.
#
# Linux: `cmake --install` (make install PREFIX=...) lays the program out as
#   <prefix>/bin/quillmere
#   <prefix>/share/quillmere/templates/, static/     the user-interface resources
#   <prefix>/lib/quillmere/                          the private llama.cpp runtime
#   <prefix>/share/applications/quillmere.desktop, the icon
# and the program, finding itself there, runs in packaged mode (host/packaging.cpp).
# With the private runtime, the installed program is rewritten to run under the
# installed copy of the runtime's loader (PT_INTERP) with a DT_RPATH into it, so it
# needs nothing from the build tree. `make package` (cpack -G DEB) builds a .deb
# with the prefix /usr.
#
# macOS: the target quillmere_app builds Quillmere.app (Info.plist from
# macos/Info.plist.in, the resources in Contents/Resources) on the llama.cpp that
# Homebrew provides (QUILLMERE_SYSTEM_LLAMA=ON, Metal); the plain `quillmere` stays
# the development-mode program. `cmake --install` (and `cpack`, which makes a DMG)
# then bundles the libraries it needs and ggml's backends into the app, and signs it
# with the hardened runtime (macos/bundle.cmake): ad hoc unless
# QUILLMERE_SIGNING_IDENTITY names a Developer ID Application certificate.

set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VENDOR "Quillmere")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Private SOAP progress notes for mental-health clinicians, written by a local model")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillmere maintainers <maintainers@quillmere.invalid>")

if(APPLE)
  enable_language(OBJCXX)
  target_sources(quillmere_lib PRIVATE ${CMAKE_SOURCE_DIR}/host/window_cocoa.mm)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/host/window_cocoa.mm PROPERTIES COMPILE_OPTIONS "-fobjc-arc")

  set(QUILLMERE_SIGNING_IDENTITY "-" CACHE STRING
    "codesign identity for Quillmere.app: - signs ad hoc; a \"Developer ID Application: ...\" certificate signs for notarisation")
  set(QUILLMERE_MINIMUM_MACOS ${CMAKE_OSX_DEPLOYMENT_TARGET})
  configure_file(${CMAKE_SOURCE_DIR}/macos/Info.plist.in ${CMAKE_BINARY_DIR}/Info.plist.in @ONLY)

  add_executable(quillmere_app MACOSX_BUNDLE host/main.cpp)
  target_link_libraries(quillmere_app PRIVATE quillmere_lib)
  quillmere_use_runtime(quillmere_app)
  set_target_properties(quillmere_app PROPERTIES
    OUTPUT_NAME Quillmere
    INSTALL_RPATH "@executable_path/../Frameworks"
    MACOSX_BUNDLE_INFO_PLIST ${CMAKE_BINARY_DIR}/Info.plist.in
    MACOSX_BUNDLE_BUNDLE_NAME Quillmere
    MACOSX_BUNDLE_GUI_IDENTIFIER org.quillmere.Quillmere
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION})
  add_custom_command(TARGET quillmere_app POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/templates
            $<TARGET_BUNDLE_CONTENT_DIR:quillmere_app>/Resources/templates
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/static
            $<TARGET_BUNDLE_CONTENT_DIR:quillmere_app>/Resources/static
    COMMENT "Copying templates/ and static/ into Quillmere.app")
  install(TARGETS quillmere_app BUNDLE DESTINATION .)
  # ggml's backend modules are bundled only when ggml loads them at run time; the
  # folder named here is ggml's on this machine (GGML_BACKEND_DIR of its CMake package).
  set(bundle_backend_dir "")
  if(GGML_BACKEND_DL AND GGML_BACKEND_DIR)
    set(bundle_backend_dir "${GGML_BACKEND_DIR}")
  endif()
  set(bundle_library_dirs ${LLAMA_LIB_DIR} ${GGML_LIB_DIR})
  foreach(library_target llama ggml::ggml ggml::ggml-base libzip::zip)
    if(TARGET ${library_target})
      get_target_property(library_type ${library_target} TYPE)
      if(library_type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      get_target_property(library_file ${library_target} LOCATION)
      if(library_file)
        get_filename_component(library_dir "${library_file}" DIRECTORY)
        list(APPEND bundle_library_dirs "${library_dir}")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES bundle_library_dirs)
  install(CODE "
    set(APP \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/Quillmere.app\")
    set(BACKEND_DIR \"${bundle_backend_dir}\")
    set(LIBRARY_DIRS \"${bundle_library_dirs}\")
    set(ENTITLEMENTS \"${CMAKE_SOURCE_DIR}/macos/Quillmere.entitlements\")
    set(SIGNING_IDENTITY \"${QUILLMERE_SIGNING_IDENTITY}\")
    include(\"${CMAKE_SOURCE_DIR}/macos/bundle.cmake\")
  ")
  set(CPACK_GENERATOR DragNDrop)
  include(CPack)
  return()
endif()

install(TARGETS quillmere RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/templates ${CMAKE_SOURCE_DIR}/static DESTINATION share/quillmere)

# A menu entry and its icon, so the installed application starts like any other.
file(WRITE ${CMAKE_BINARY_DIR}/quillmere.desktop
  "[Desktop Entry]\n"
  "Type=Application\n"
  "Name=Quillmere\n"
  "Comment=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n"
  "Exec=quillmere\n"
  "Icon=quillmere\n"
  "Terminal=false\n"
  "Categories=Office;MedicalSoftware;\n")
install(FILES ${CMAKE_BINARY_DIR}/quillmere.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/static/img/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME quillmere.svg)

if(NOT QUILLMERE_SYSTEM_LLAMA)
  find_program(QUILLMERE_PATCHELF patchelf REQUIRED)
  # The runtime's libraries, its loader and the CPU backends; its development files stay behind.
  install(DIRECTORY ${QUILLMERE_RUNTIME_LIB_DIR}/ DESTINATION lib/quillmere
    USE_SOURCE_PERMISSIONS
    PATTERN cmake EXCLUDE
    PATTERN pkgconfig EXCLUDE
    PATTERN "*.a" EXCLUDE)
  # The loader's path must be absolute; it and the search path name the final prefix
  # (for a package, CPack's /usr), while the file itself lies under DESTDIR.
  install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(program \"\$ENV{DESTDIR}\${prefix}/bin/quillmere\")
    set(runtime \"\${prefix}/lib/quillmere\")
    execute_process(
      COMMAND \"${QUILLMERE_PATCHELF}\" --set-interpreter \"\${runtime}/ld-linux-x86-64.so.2\"
              --force-rpath --set-rpath \"\${runtime}\" \"\${program}\"
      RESULT_VARIABLE patch_failed)
    if(patch_failed)
      message(FATAL_ERROR \"patchelf could not point \${program} at its installed runtime\")
    endif()
    message(STATUS \"Runtime: \${program} runs under \${runtime}/ld-linux-x86-64.so.2\")
  ")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_STRIP_FILES ON)  # the program's debug information stays in the build tree
# The system libraries the program links; llama.cpp and the C and C++ runtime it runs
# on come inside the package (lib/quillmere), so dpkg-shlibdeps cannot be asked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libgtk-3-0 (>= 3.24), libwebkit2gtk-4.1-0 (>= 2.40), libcurl4, libzip4, libcpp-httplib0.11")
# ggml's Vulkan backend (with its Vulkan loader) comes inside the package too; it
# reaches the GPU through the system's Vulkan driver. Without one the model loads on
# the processor.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mesa-vulkan-drivers | vulkan-icd")
include(CPack)
