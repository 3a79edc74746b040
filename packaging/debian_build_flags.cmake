# The compiler and linker flags of Debian's own packages, for the build of the .deb: those of
# dpkg-buildflags with every hardening feature (fortified functions, stack protector, full RELRO,
# immediate binding), and the source and build folders' names mapped out of the binaries, so
# that two builds of one commit in different folders give the same bytes.

function(hoard_dpkg_build_flags variable out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            dpkg-buildflags --get ${variable}
    # dpkg-buildflags maps the folder it runs in to "." (-ffile-prefix-map).
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

hoard_dpkg_build_flags(CPPFLAGS cppflags)
hoard_dpkg_build_flags(CXXFLAGS cxxflags)
hoard_dpkg_build_flags(LDFLAGS ldflags)
# CMake has no preprocessor flags of their own, so they go with the compiler's, as debhelper passes
# them. The build folder's map comes last so that it wins for a build folder inside the sources.
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags} -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
foreach(kind EXE SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${ldflags}")
endforeach()
