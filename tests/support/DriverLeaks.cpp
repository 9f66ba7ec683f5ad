// Mesa's software renderer keeps memory for the life of the process (and loses track of some when
// it is unloaded); those are not our leaks, nor is the configuration Fontconfig keeps once it has
// read it, nor the few bytes SDL keeps for the life of the process. Only allocations made
// inside the GL driver, its LLVM, Fontconfig and SDL are excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa\n"
           "leak:libgallium\n"
           "leak:libfontconfig\n"
           "leak:libSDL2\n";
}
