# Build-time script: cmake -DDEMO_SOURCE=... -DAPP_DIR=... -DEMU_DIR=... -DEMU_FILE=... -P LayOutDemo.cmake
# (or included, as the installs do; they may set STARTER_GIVES_WAY and EMU_FOLDER_ABSOLUTE)
#
# Copies the demo folder into the application folder. A file is copied when it is missing there or when the
# demo's copy is newer, so that a move file the editor appended to, or a biography it wrote, survives the
# next build until the demo itself changes. Nothing in the application folder is ever deleted.

file(GLOB_RECURSE demo_files RELATIVE "${DEMO_SOURCE}" "${DEMO_SOURCE}/*")
foreach(rel IN LISTS demo_files)
    if(rel STREQUAL "CMakeLists.txt" OR rel STREQUAL ".gitattributes" OR rel MATCHES "\\.cmake$")
        continue()
    endif()
    set(src "${DEMO_SOURCE}/${rel}")
    set(dst "${APP_DIR}/${rel}")
    if(NOT EXISTS "${dst}")
        get_filename_component(dst_dir "${dst}" DIRECTORY)
        file(MAKE_DIRECTORY "${dst_dir}")
        file(COPY_FILE "${src}" "${dst}")
    elseif("${src}" IS_NEWER_THAN "${dst}")
        file(COPY_FILE "${src}" "${dst}" ONLY_IF_DIFFERENT)
    elseif(STARTER_GIVES_WAY AND rel MATCHES "^(data/(cats|emutype|emus|hsemus)|skins/skinlist)\\.txt$")
        # An install lays out empty lists (and the default skin alone) to start from; they give
        # way to the demo's, however much newer they are.
        file(READ "${dst}" old)
        if(old STREQUAL "" OR old STREQUAL "\"(Default)\"\r\n")
            file(COPY_FILE "${src}" "${dst}")
        endif()
    endif()
endforeach()

# Emulator settings: one record, every field quoted, CR LF. The program folder ends in a separator
# because the front end joins folder and file name without one. It is relative, so it is found in
# the application folder it lies in: a copied or moved folder starts its own demo emulator. With
# EMU_FOLDER_ABSOLUTE (a package's example, whose emulator stays where the package put it) it is the
# emulator's full path, so that every copy of the example starts that one.
if(EMU_FOLDER_ABSOLUTE)
    set(emu_folder "${EMU_DIR}/")
else()
    file(RELATIVE_PATH emu_folder "${APP_DIR}" "${EMU_DIR}")
    string(REPLACE "/" "\\" emu_folder "${emu_folder}\\")
endif()

# A settings file is written when it is missing or still names a demo emulator (an older build wrote
# its absolute path); settings the user saved for another emulator are left alone.
function(demo_settings name options)
    set(path "${APP_DIR}/cfg/${name}.txt")
    set(content "\"${emu_folder}\",\"${EMU_FILE}\",\" ${options}\"\r\n")
    if(EXISTS "${path}")
        file(READ "${path}" old)
        if(old STREQUAL content OR NOT old MATCHES "emulators[\\/]demoemu[\\/]")
            return()
        endif()
    endif()
    file(WRITE "${path}" "${content}")
endfunction()

demo_settings("Arcade BoardDefault" "-board arcade")
demo_settings("Arcade BoardDemoEmu" "-board arcade -scale 2")
demo_settings("Arcade BoardDemoEmu Plus" "-board arcade -window -sound on")
demo_settings("Hexa SystemDefault" "-board hexa")
demo_settings("Hexa SystemDemoEmu" "-board hexa -scale 2")
demo_settings("Hexa SystemHexaDemo" "-board hexa -fast")
demo_settings("Home SystemsOrbit 16" "-system orbit16")
demo_settings("Home SystemsPulsar CD" "-system pulsarcd -cd")
demo_settings("Home SystemsNova Portable" "-system novaportable")
# One game has settings of its own: they win over the type's and the emulator choice.
demo_settings("sfury2h" "-board arcade -hyper")
