// The GL driver, its compiler and the system libraries below SDL keep allocations for the
// life of the process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri\n"
         "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libEGL\n"
         "leak:libGLX\n"
         "leak:libglapi\n"
         "leak:libdbus\n"
         "leak:libSDL2\n"
         "leak:libfontconfig\n"
         "leak:libfreetype\n";
}
