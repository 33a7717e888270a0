# Writes the message table of src/text (text/MessageTable.h) from the Chinese and English
# translation files: one entry per source text whose translation differs from it in either
# language, in the order of the Chinese file; numerus messages (Qt's %n plurals) are left out.
# Run as
#   cmake -DZH_TS=<zh_CN.ts> -DEN_TS=<en.ts> -DOUTPUT=<file.cpp> -P GenerateMessageTable.cmake
foreach(var ZH_TS EN_TS OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "GenerateMessageTable.cmake needs -D${var}=...")
    endif()
endforeach()

function(xml_unescape out text)
    string(REPLACE "@HOOP_SEMICOLON@" ";" text "${text}")
    string(REPLACE "@HOOP_OPEN_BRACKET@" "[" text "${text}")
    string(REPLACE "@HOOP_CLOSE_BRACKET@" "]" text "${text}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&#x9;" "\t" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reads `ts` into the variables <prefix>_SOURCES (a list of indices) and <prefix>_<i>_S /
# <prefix>_<i>_T (source and translation of message i). The characters a CMake list treats
# specially travel as placeholders that hold none of them (restored by restore_list_chars):
# ';' (also the one that ends every entity, as in "&quot;") and '[' / ']' (a ';' between
# brackets would not split the list).
function(read_ts ts prefix)
    file(READ ${ts} text)
    string(REPLACE ";" "@HOOP_SEMICOLON@" text "${text}")
    string(REPLACE "[" "@HOOP_OPEN_BRACKET@" text "${text}")
    string(REPLACE "]" "@HOOP_CLOSE_BRACKET@" text "${text}")
    string(REPLACE "<message" ";<message" messages "${text}")
    set(indices)
    set(i 0)
    foreach(m IN LISTS messages)
        if(NOT m MATCHES "^<message" OR m MATCHES "numerus=\"yes\"")
            continue()
        endif()
        if(NOT m MATCHES "<source>([^<]*)</source>")
            continue()
        endif()
        set(source "${CMAKE_MATCH_1}")
        if(NOT m MATCHES "<translation>([^<]*)</translation>")
            continue() # unfinished: the source stands
        endif()
        set(translation "${CMAKE_MATCH_1}")
        xml_unescape(source "${source}")
        xml_unescape(translation "${translation}")
        set(${prefix}_${i}_S "${source}" PARENT_SCOPE)
        set(${prefix}_${i}_T "${translation}" PARENT_SCOPE)
        list(APPEND indices ${i})
        math(EXPR i "${i} + 1")
    endforeach()
    set(${prefix}_SOURCES ${indices} PARENT_SCOPE)
endfunction()

read_ts(${ZH_TS} ZH)
read_ts(${EN_TS} EN)

# English translations by source (a source text may name a variable only through its hash).
foreach(i ${EN_SOURCES})
    string(MD5 key "${EN_${i}_S}")
    if(NOT DEFINED EN_BY_${key})
        set(EN_BY_${key} "${EN_${i}_T}")
    endif()
endforeach()

set(body "")
set(count 0)
foreach(i ${ZH_SOURCES})
    set(source "${ZH_${i}_S}")
    string(MD5 key "${source}")
    if(DEFINED SEEN_${key})
        continue()
    endif()
    set(SEEN_${key} 1)
    set(chinese "${ZH_${i}_T}")
    set(english "${source}")
    if(DEFINED EN_BY_${key})
        set(english "${EN_BY_${key}}")
    endif()
    if(chinese STREQUAL source AND english STREQUAL source)
        continue()
    endif()
    string(APPEND body "    {R\"hoop(${source})hoop\", R\"hoop(${chinese})hoop\", R\"hoop(${english})hoop\"},\n")
    math(EXPR count "${count} + 1")
endforeach()

set(content "// Generated from translations/*.ts by cmake/GenerateMessageTable.cmake: do not edit.
#include \"text/MessageTable.h\"

namespace hoop {

const MessageEntry kMessages[] = {
${body}    {nullptr, nullptr, nullptr},
};
const std::size_t kMessageCount = ${count};

} // namespace hoop
")
# Written only when it changes, so a touched .ts file rebuilds nothing else.
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
    if(old STREQUAL content)
        return()
    endif()
endif()
file(WRITE ${OUTPUT} "${content}")
