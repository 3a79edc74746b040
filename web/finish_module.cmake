# Removes "export default EXPORT;" that emscripten ends an ES module with from FILE.
file(READ "${FILE}" text)
set(statement "export default ${EXPORT};")
string(FIND "${text}" "${statement}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${FILE} does not hold '${statement}'")
endif()
string(REPLACE "${statement}" "" text "${text}")
file(WRITE "${FILE}" "${text}")
