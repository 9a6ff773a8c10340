# tovra_add_test(<name> [SOUND] [RUNS <n>] SOURCES <files...> LIBS <libs...>)
# Every test runs offscreen and finds its data through the environment set here, never the working folder.
# Sounds go to mpv's silent null output, except in the tests about sound (SOUND), which play them to a
# sound server of their own (tests/support/PulseServer.h). RUNS registers the test n times, <name>_1 to
# <name>_n, each run alone, for a fault that shows only now and then.
function(tovra_add_test name)
    cmake_parse_arguments(T "SOUND" "RUNS" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    if(TARGET tovra_test_support)
        target_link_libraries(${name} PRIVATE tovra_test_support)
    endif()
    target_compile_definitions(${name} PRIVATE TOVRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                 TOVRA_APP_DIR="${TOVRA_APP_DIR}")
    set(environment "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu")
    if(NOT T_SOUND)
        list(APPEND environment "TOVRA_AUDIO_OUTPUT=null")
    endif()
    if(NOT T_RUNS)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
        return()
    endif()
    foreach(run RANGE 1 ${T_RUNS})
        add_test(NAME ${name}_${run} COMMAND ${name})
        set_tests_properties(${name}_${run} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300 RUN_SERIAL TRUE)
    endforeach()
endfunction()
