# Included by packaging/CMakeLists.txt: the install rules of the Debian package and its CPack settings.
set(package_lib lib/tovra)

foreach(program tovra karnoz tovra-check tovra-import)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION bin COMPONENT package EXCLUDE_FROM_ALL)
    endif()
endforeach()
# The Flash player beside the web engine's module, which is installed as a target so that it is
# stripped as the programs are.
install(DIRECTORY ${TOVRA_APP_DIR}/ruffle DESTINATION ${package_lib} COMPONENT package EXCLUDE_FROM_ALL
        PATTERN "flashpage.so" EXCLUDE)
if(TARGET tovra_flashpage)
    install(TARGETS tovra_flashpage LIBRARY DESTINATION ${package_lib}/ruffle COMPONENT package
            EXCLUDE_FROM_ALL)
endif()

install(FILES org.tovra.Tovra.desktop org.tovra.Karnoz.desktop DESTINATION share/applications
        COMPONENT package EXCLUDE_FROM_ALL)
install(FILES org.tovra.Tovra.metainfo.xml org.tovra.Karnoz.metainfo.xml DESTINATION share/metainfo
        COMPONENT package EXCLUDE_FROM_ALL)
foreach(id org.tovra.Tovra org.tovra.Karnoz)
    foreach(size 48 128 256)
        install(FILES icons/${id}-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
                RENAME ${id}.png COMPONENT package EXCLUDE_FROM_ALL)
    endforeach()
    install(FILES icons/${id}.svg DESTINATION share/icons/hicolor/scalable/apps COMPONENT package
            EXCLUDE_FROM_ALL)
endforeach()

# Manual pages and the changelog compressed as Debian keeps them: gzip -9n, so that the same page
# always gives the same bytes.
find_program(TOVRA_GZIP gzip)
set(compressed "")
if(TOVRA_GZIP)
    foreach(page tovra karnoz tovra-check tovra-import)
        set(source ${CMAKE_SOURCE_DIR}/docs/man/${page}.1)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1.gz)
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
            COMMAND ${TOVRA_GZIP} -9n -c ${source} > ${output}
            DEPENDS ${source}
            VERBATIM)
        list(APPEND compressed ${output})
        install(FILES ${output} DESTINATION share/man/man1 COMPONENT package EXCLUDE_FROM_ALL)
    endforeach()
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    add_custom_command(OUTPUT ${changelog}
        COMMAND ${TOVRA_GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/changelog > ${changelog}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/changelog
        VERBATIM)
    list(APPEND compressed ${changelog})
    install(FILES ${changelog} DESTINATION share/doc/tovra COMPONENT package EXCLUDE_FROM_ALL)
    add_custom_target(tovra_package_docs ALL DEPENDS ${compressed})
else()
    message(STATUS "gzip not found: the package cannot be built")
endif()
install(FILES copyright DESTINATION share/doc/tovra COMPONENT package EXCLUDE_FROM_ALL)
install(FILES lintian-overrides DESTINATION share/lintian/overrides RENAME tovra COMPONENT package
        EXCLUDE_FROM_ALL)

# The demo catalogue as an example to copy: the starter's folders, then the demo over them. Its
# emulator settings name the demo emulator by its installed path, so a copy anywhere starts it.
if(TARGET demoemu)
    install(TARGETS demoemu RUNTIME DESTINATION ${package_lib}/demoemu COMPONENT package EXCLUDE_FROM_ALL)
endif()
install(CODE "
    set(APP_DIR \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/tovra/demo\")
    set(PLACEHOLDER \"${CMAKE_SOURCE_DIR}/demo/screens/na.jpg\")
    include(\"${CMAKE_CURRENT_SOURCE_DIR}/LayOutStarter.cmake\")
    set(DEMO_SOURCE \"${CMAKE_SOURCE_DIR}/demo\")
    set(EMU_DIR \"\${CMAKE_INSTALL_PREFIX}/${package_lib}/demoemu\")
    set(EMU_FILE \"demoemu${CMAKE_EXECUTABLE_SUFFIX}\")
    set(EMU_FOLDER_ABSOLUTE ON)
    set(STARTER_GIVES_WAY ON)
    include(\"${CMAKE_SOURCE_DIR}/demo/LayOutDemo.cmake\")
" COMPONENT package EXCLUDE_FROM_ALL)

# One package, of the component above only.
set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};package;/")
set(CPACK_PACKAGE_NAME tovra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The tovra authors <tovra@example.org>")
# Debian keeps the section "games" for programs in /usr/games; a front end to emulators goes with them.
set(CPACK_DEBIAN_PACKAGE_SECTION otherosfs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "front end for fighting games in emulators
tovra lets you browse arcade and home-console fighting games by category or
system, see each game's screens, plot and home versions, learn every
fighter's moves, look at stages and play guides, and start the game in the
emulator you set up. Its catalogue is a folder of plain text and media files.
.
The package also holds karnoz, the editor of move lists and biographies;
tovra-check, which reports the faults of a catalogue; tovra-import, which
writes categories from an emulator's game listing; and a demo catalogue.")
# What the programs and the web engine's module link, found by dpkg-shlibdeps; the web engine's own
# entry brings its helper process (libqt6webenginecore6-bin), which the module starts. The libraries
# loaded only when used are recommended: the player of sounds and videos (libmpv) and of game
# controllers (SDL2), without which tovra runs silent or without controllers and says so.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libmpv2, libsdl2-2.0-0")
include(CPack)
