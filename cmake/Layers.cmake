# zorbly_layer(NAME DIRS dirs... [SOURCES extra...] [DEPENDS layers...] [LIBS libraries...])
# Every layer is an object library, so that classes which register themselves are never dropped by
# the linker. Objects of an object library reach only the targets that link it directly, so a
# program links a layer with zorbly_link_layers, which links the whole chain below it.
function(zorbly_layer name)
    cmake_parse_arguments(ARG "" "" "DIRS;SOURCES;DEPENDS;LIBS" ${ARGN})
    set(sources ${ARG_SOURCES})
    foreach(dir ${ARG_DIRS})
        file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${dir_sources})
    endforeach()
    if(NOT sources)
        # A layer that has no sources yet still links.
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${sources} "// The ${name} layer has no sources yet.\n")
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBS})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/engine/Precompiled.hpp)
    set(chain ${name})
    foreach(dependency ${ARG_DEPENDS})
        get_property(below GLOBAL PROPERTY ZORBLY_CHAIN_${dependency})
        list(APPEND chain ${below})
    endforeach()
    list(REMOVE_DUPLICATES chain)
    set_property(GLOBAL PROPERTY ZORBLY_CHAIN_${name} ${chain})
endfunction()

# zorbly_link_layers(TARGET layers...): links the objects of the layers and of all below them.
function(zorbly_link_layers target)
    set(chain)
    foreach(layer ${ARGN})
        get_property(below GLOBAL PROPERTY ZORBLY_CHAIN_${layer})
        list(APPEND chain ${below})
    endforeach()
    list(REMOVE_DUPLICATES chain)
    target_link_libraries(${target} PRIVATE ${chain})
endfunction()

# zorbly_test_runs(PROGRAM SHARDS n [ALONE tests...] ENVIRONMENT env...): runs a test program as n
# shards side by side (ctest runs them as n tests), so that one long program does not keep the
# others waiting under the sanitizers. Each ALONE test (Suite.Name) runs as a ctest test of its own,
# started before everything else: a test of minutes then runs beside all the rest rather than
# after the other tests of its shard.
function(zorbly_test_runs program)
    cmake_parse_arguments(ARG "" "SHARDS" "ALONE;ENVIRONMENT" ${ARGN})
    set(others "")
    foreach(test ${ARG_ALONE})
        add_test(NAME ${program}.${test} COMMAND ${program} --gtest_brief=1 --gtest_filter=${test})
        set_tests_properties(${program}.${test} PROPERTIES COST 1000 ENVIRONMENT "${ARG_ENVIRONMENT}")
        string(APPEND others ":${test}")
    endforeach()
    set(environment ${ARG_ENVIRONMENT})
    if(others)
        string(SUBSTRING "${others}" 1 -1 others)
        list(APPEND environment "GTEST_FILTER=-${others}")
    endif()
    if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
        add_test(NAME ${program} COMMAND ${program} --gtest_brief=1)
        set_tests_properties(${program} PROPERTIES ENVIRONMENT "${environment}")
        return()
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${program}.${shard} COMMAND ${program} --gtest_brief=1)
        # The long shards next, before the short programs fill the machine.
        set_tests_properties(${program}.${shard} PROPERTIES COST 100 ENVIRONMENT
            "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()

# Mesa's software renderer draws the small test pictures on the calling thread and keeps no shader
# cache: its worker threads would outlive the tests (the driver stays loaded), and the leak
# checker's stop-the-world at exit trips on them. Under the sanitizers a test program that still has
# a thread of its own at exit fails and names it (tests/support/TestMain.cpp).
set(zorbly_test_environment
    "ZORBLY_CONTENT=${PROJECT_SOURCE_DIR}/content;LP_NUM_THREADS=0;MESA_SHADER_CACHE_DISABLE=true")

# zorbly_tests(NAME DIRS dirs... LAYERS layers... [SHARDS n] [ALONE tests...]): one test program per
# layer's test folders, run as zorbly_test_runs says.
function(zorbly_tests name)
    cmake_parse_arguments(ARG "" "SHARDS" "DIRS;LAYERS;ALONE" ${ARGN})
    set(sources)
    foreach(dir ${ARG_DIRS})
        file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${dir_sources})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    zorbly_link_layers(${name} ${ARG_LAYERS})
    target_link_libraries(${name} PRIVATE test_support GTest::gtest GTest::gmock)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_precompile_headers(${name} REUSE_FROM test_support)
    zorbly_test_runs(${name} SHARDS "${ARG_SHARDS}" ALONE ${ARG_ALONE} ENVIRONMENT ${zorbly_test_environment})
endfunction()
