// How the leak checker runs for the tests that start the GL driver.
//
// The driver, its compiler and the system libraries below SDL keep allocations for the life
// of the process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri\n"
         "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libEGL\n"
         "leak:libGLX\n"
         "leak:libglapi\n"
         "leak:libdbus\n"
         "leak:libglib-2.0\n"
         "leak:libSDL2\n"
         "leak:libfontconfig\n"
         "leak:libfreetype\n"
         // The loader's own records of the libraries the driver opens.
         "leak:_dl_map_object_deps\n"
         "leak:add_to_global_resize\n"
         // The message of the last failed dlopen, which the C library holds for dlerror() in
         // thread-local storage (the driver probes for libraries that may not be there).
         "leak:_dlerror_run\n"
         "leak:_dl_exception_create\n"
         // GoogleTest's per-thread trace stack, held only from thread-local storage.
         "leak:testing::internal::TraceInfo\n";
}

// Thread-local storage is left out of the roots the checker scans: the driver's libraries
// leave an entry in the main thread's table of dynamic TLS blocks that points nowhere, and
// reading it killed the checker now and then under load ("Tracer caught signal 11", about 1
// run in 30). Our own code keeps nothing in thread-local storage; what the libraries keep
// there is listed above.
extern "C" const char* __lsan_default_options() {
  return "use_tls=0";
}
