# cmake --install build/release --prefix PREFIX: the command line in PREFIX/bin, the module and the
# platform library in PREFIX/lib (or the multiarch folder GNUInstallDirs names), found through
# relative run paths so that the tree can be moved; the settings guide in PREFIX/share/doc/Vellumix and
# the manual page in PREFIX/share/man/man1.
include(GNUInstallDirs)

# The build tree runs on the same relative run paths, each followed by where the build itself puts
# the libraries. Left to itself, CMake would pad the build tree's run paths with empty entries to
# rewrite them in place at install, and the loader reads an empty entry as the current folder: it
# looked there for every library at each start, and would load one planted there.
get_target_property(_module_dir VLMXWord BINARY_DIR)
get_target_property(_platform_dir VLMXPlatform BINARY_DIR)
file(RELATIVE_PATH _platform_from_module "${_module_dir}" "${_platform_dir}")
set_target_properties(VLMXPlatform PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
set_target_properties(VLMXWord PROPERTIES INSTALL_RPATH "$ORIGIN;$ORIGIN/${_platform_from_module}"
    BUILD_WITH_INSTALL_RPATH ON)
install(TARGETS VLMXWord VLMXPlatform vlmx_drawing LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}")

if(TARGET vellumix)
  file(RELATIVE_PATH _lib_from_bin "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_LIBDIR}")
  get_target_property(_cli_dir vellumix RUNTIME_OUTPUT_DIRECTORY)
  file(RELATIVE_PATH _module_from_cli "${_cli_dir}" "${_module_dir}")
  file(RELATIVE_PATH _platform_from_cli "${_cli_dir}" "${_platform_dir}")
  set_target_properties(vellumix PROPERTIES
      INSTALL_RPATH "$ORIGIN/${_lib_from_bin};$ORIGIN/${_module_from_cli};$ORIGIN/${_platform_from_cli}"
      BUILD_WITH_INSTALL_RPATH ON)
  install(TARGETS vellumix RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/docs/settings.md"
    DESTINATION "${CMAKE_INSTALL_DOCDIR}" OPTIONAL)
install(FILES "${PROJECT_SOURCE_DIR}/docs/vellumix.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# The media player's files, where the installed module looks for them beside its libraries: an
# installation in a prefix that is not writable later has them from the start.
install(CODE "
  execute_process(COMMAND \"$<TARGET_FILE:vlmx_write_player_files>\"
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}\" RESULT_VARIABLE _written)
  if(NOT _written EQUAL 0)
    message(FATAL_ERROR \"the media player's files were not installed\")
  endif()")
