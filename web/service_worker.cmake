# Writes the service worker OUTPUT from TEMPLATE for the page's files FILES (a list, in the
# folder DIR): its build is drawn from the files' contents, so every build that changes one of
# them is a new service worker, which the browser then installs.
set(digests "")
foreach(file IN LISTS FILES)
  file(SHA256 "${DIR}/${file}" digest)
  string(APPEND digests "${digest} ${file}\n")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 12 BUILD)
list(TRANSFORM FILES PREPEND "  '")
list(TRANSFORM FILES APPEND "',")
list(JOIN FILES "\n" PAGE_FILES)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
