# zorbly_lean_program(TARGET): links a program that runs for long, the game and its driver, so that
# less of it is resident while it runs:
# - its relative relocations are packed (DT_RELR): a position-independent program of this size
#   otherwise carries a table of about 1 MiB, read at every start and kept in memory, that the
#   packed form holds in a few KiB. glibc reads the packed form only from a program that names its
#   ABI version for it, which GNU ld adds and some linkers (mold 1.x among them) do not, so a small
#   program is linked and run each way, and the program is linked the first way that works;
# - code and data that nothing reaches (unused copies of inline and template functions) are left
#   out. What the layers register is reached from their initialisers, which are always kept.
include(CheckCXXSourceRuns)

function(zorbly_lean_link_options out)
    get_property(known GLOBAL PROPERTY ZORBLY_LEAN_LINK_OPTIONS SET)
    if(known)
        get_property(options GLOBAL PROPERTY ZORBLY_LEAN_LINK_OPTIONS)
        set(${out} ${options} PARENT_SCOPE)
        return()
    endif()
    set(probe [[
        static const char* const names[] = {"a", "b", "c", "d"};
        int main(int count, char**) { return names[count % 4][0] == 'b' ? 0 : 1; }
    ]])
    set(options)
    # The probe is linked by the linker the programs are linked with (the checks see only the
    # options given here), then by GNU ld.
    set(linkers default)
    if(MOLD_PROGRAM)
        set(linkers mold)
    endif()
    list(APPEND linkers bfd)
    foreach(linker ${linkers})
        set(candidate -Wl,-z,pack-relative-relocs)
        if(NOT linker STREQUAL "default")
            list(PREPEND candidate -fuse-ld=${linker})
        endif()
        set(CMAKE_REQUIRED_LINK_OPTIONS ${candidate})
        set(CMAKE_REQUIRED_QUIET ON)
        check_cxx_source_runs("${probe}" ZORBLY_PACKED_RELOCATIONS_${linker})
        if(ZORBLY_PACKED_RELOCATIONS_${linker})
            set(options ${candidate})
            break()
        endif()
    endforeach()
    list(APPEND options -Wl,--gc-sections)
    set_property(GLOBAL PROPERTY ZORBLY_LEAN_LINK_OPTIONS ${options})
    set(${out} ${options} PARENT_SCOPE)
endfunction()

function(zorbly_lean_program target)
    zorbly_lean_link_options(options)
    target_link_options(${target} PRIVATE ${options})
endfunction()
