# Fails when a text of the programs has no finished translation in every translations/*.ts:
# the .ts files are brought up to date with src/ in a scratch folder (as
# scripts/update-translations would), then every message must carry a translation that is
# neither empty nor marked unfinished. Run as
#   cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch> -DLUPDATE=<lupdate> -P CheckTranslations.cmake
foreach(var SOURCE_DIR WORK_DIR LUPDATE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "CheckTranslations.cmake needs -D${var}=...")
    endif()
endforeach()

file(GLOB ts_files ${SOURCE_DIR}/translations/*.ts)
if(NOT ts_files)
    message(FATAL_ERROR "no translation files in ${SOURCE_DIR}/translations")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${WORK_DIR}/${name} COPYONLY)
    list(APPEND copies ${WORK_DIR}/${name})
endforeach()

execute_process(
    COMMAND ${LUPDATE} -silent -recursive -no-obsolete -locations none -extensions cpp,h
            -tr-function-alias tr+=msg,QT_TR_NOOP+=HOOP_MSG_NOOP
            ${SOURCE_DIR}/src -ts ${copies}
    RESULT_VARIABLE status
    ERROR_VARIABLE lupdate_errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}): ${lupdate_errors}")
endif()

set(faults 0)
foreach(copy ${copies})
    get_filename_component(name ${copy} NAME)
    file(READ ${copy} text)
    # One message per list entry: cut before each "<message", with ';', '[' and ']' (which a
    # CMake list treats specially) out of the way.
    string(REPLACE ";" "@HOOP_SEMICOLON@" text "${text}")
    string(REPLACE "[" "@HOOP_OPEN_BRACKET@" text "${text}")
    string(REPLACE "]" "@HOOP_CLOSE_BRACKET@" text "${text}")
    string(REPLACE "<message" ";<message" messages "${text}")
    foreach(m IN LISTS messages)
        if(NOT m MATCHES "^<message")
            continue()
        endif()
        string(REGEX MATCH "<source>([^<]*)</source>" _ "${m}")
        set(source "${CMAKE_MATCH_1}")
        if(m MATCHES "type=\"(unfinished|vanished|obsolete)\""
           OR m MATCHES "<translation></translation>"
           OR m MATCHES "<numerusform></numerusform>")
            message(SEND_ERROR "${name}: no finished translation for \"${source}\"")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} text(s) need a translation: run scripts/update-translations, "
                        "translate them (Qt Linguist or an editor) and commit translations/")
endif()
message(STATUS "Every text has a finished translation in ${ts_files}")
