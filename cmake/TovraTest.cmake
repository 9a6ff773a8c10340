# tovra_add_test(<name> SOURCES <files...> LIBS <libs...>)
# Every test runs offscreen and finds its data through the environment set here, never the working folder.
function(tovra_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    if(TARGET tovra_test_support)
        target_link_libraries(${name} PRIVATE tovra_test_support)
    endif()
    target_compile_definitions(${name} PRIVATE TOVRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                 TOVRA_APP_DIR="${TOVRA_APP_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_MEDIA_BACKEND=gstreamer;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu"
        TIMEOUT 300)
endfunction()
