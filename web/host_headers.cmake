# The WebAssembly build reads its header-only libraries (pcg, nlohmann-json) from the host's
# Debian packages. It cannot take /usr/include as a whole, whose C library headers are the
# host's, so it takes a folder of links to those libraries' headers alone.
set(HOARD_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${HOARD_HOST_HEADERS}")
foreach(header pcg_random.hpp pcg_extras.hpp pcg_uint128.hpp nlohmann)
  if(NOT EXISTS "/usr/include/${header}")
    message(FATAL_ERROR "/usr/include/${header} is missing: run tools/setup.sh")
  endif()
  file(CREATE_LINK "/usr/include/${header}" "${HOARD_HOST_HEADERS}/${header}" SYMBOLIC)
endforeach()
include_directories(SYSTEM "${HOARD_HOST_HEADERS}")

# find_package(nlohmann_json) finds this instead of the host's package, whose target would
# bring in /usr/include.
set(nlohmann_json_DIR "${HOARD_HOST_HEADERS}/cmake" CACHE PATH "" FORCE)
file(WRITE "${nlohmann_json_DIR}/nlohmann_jsonConfig.cmake"
     "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
     "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
     "endif()\n")
