# cmake -DRUFFLE_SOURCE=... -DPLAYER_PAGE=... -DDESTINATION=... -P CopyRuffle.cmake
file(MAKE_DIRECTORY ${DESTINATION})
file(COPY_FILE ${PLAYER_PAGE} ${DESTINATION}/player.html ONLY_IF_DIFFERENT)
if(NOT EXISTS ${RUFFLE_SOURCE}/ruffle.js)
    message(WARNING "The Flash player is missing: run `npm ci` at the top of the source tree. "
                    "Flash movies will not play.")
    return()
endif()
file(GLOB files RELATIVE ${RUFFLE_SOURCE} ${RUFFLE_SOURCE}/*.js ${RUFFLE_SOURCE}/*.wasm ${RUFFLE_SOURCE}/LICENSE*)
foreach(f ${files})
    file(COPY_FILE ${RUFFLE_SOURCE}/${f} ${DESTINATION}/${f} ONLY_IF_DIFFERENT)
endforeach()
