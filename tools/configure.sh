# Sourced by the build scripts, so that every one configures the same way: CI (where CI is set)
# turns every compiler warning into an error through the one switch HOARD_WARNINGS_AS_ERRORS.
#   configure cmake --preset release
#   configure emcmake cmake --preset wasm
configure() {
  local warnings_as_errors=OFF
  if [ -n "${CI:-}" ]; then warnings_as_errors=ON; fi
  "$@" -DHOARD_WARNINGS_AS_ERRORS="$warnings_as_errors"
}
