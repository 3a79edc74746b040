// The C library's memcpy, memmove and memset as WebAssembly's bulk memory instructions, which
// the engine runs at its own speed: the C library and the C++ library of this emscripten are
// built without them, so their memcpy and memset are loops in WebAssembly, and the strings of
// the C++ library call those for every text they grow or fill (the largest press's lists are
// a hundred megabytes). The compiler writes each builtin here as the one instruction.

#include <cstddef>

extern "C" {

void* memcpy(void* to, const void* from, std::size_t size) {
  return __builtin_memcpy(to, from, size);
}

void* memmove(void* to, const void* from, std::size_t size) {
  return __builtin_memmove(to, from, size);
}

void* memset(void* to, int byte, std::size_t size) { return __builtin_memset(to, byte, size); }

}  // extern "C"
