# Finishes the linked module: removes "export default EXPORT;" that emscripten ends the ES
# module FILE with, and takes the executable bit off WASM, which the linker sets on it.
file(READ "${FILE}" text)
set(statement "export default ${EXPORT};")
string(FIND "${text}" "${statement}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${FILE} does not hold '${statement}'")
endif()
string(REPLACE "${statement}" "" text "${text}")
file(WRITE "${FILE}" "${text}")
file(CHMOD "${WASM}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
