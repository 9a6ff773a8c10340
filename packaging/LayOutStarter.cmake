# Install-time script: -DAPP_DIR=... -DPLACEHOLDER=... -P LayOutStarter.cmake (or included).
# An empty catalogue that tovra starts on: the three lists it cannot start without, the launch rules,
# the placeholder picture and the folders an author fills. A file that exists is left as it is.

function(starter_file rel content)
    if(NOT EXISTS "${APP_DIR}/${rel}")
        file(WRITE "${APP_DIR}/${rel}" "${content}")
    endif()
endfunction()

foreach(folder cfg data/characters data/moves data/biogs data/plot data/tips screens/title screens/ingame
               screens/stages pics anims soundfx flash skins)
    file(MAKE_DIRECTORY "${APP_DIR}/${folder}")
endforeach()
starter_file(data/cats.txt "")
starter_file(data/emutype.txt "")
starter_file(data/emus.txt "")
starter_file(data/hsemus.txt "")
starter_file(skins/skinlist.txt "\"(Default)\"\r\n")
# The launch rules that hold when the file is missing, written out so that a user sees and can
# change them; emptying the file turns them off.
starter_file(cfg/launchrules.txt "\"ki\",\"-auto\"\r\n\"ki2\",\"-auto\"\r\n")
if(NOT EXISTS "${APP_DIR}/screens/na.jpg")
    file(COPY_FILE "${PLACEHOLDER}" "${APP_DIR}/screens/na.jpg")
endif()
