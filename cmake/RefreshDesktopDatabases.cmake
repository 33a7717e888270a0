# Run by `cmake --install` after the desktop files are written (HOOP_SHARE_DIR: the installed
# share folder): rebuilds the caches the desktop reads those files through, so the design types,
# the viewer as their program and the icons are known as soon as the install ends. When staging
# into DESTDIR (a package being built) nothing is run: the caches belong to the target machine,
# whose package triggers rebuild them. A missing tool is named with the command to run later.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
    message(STATUS "Staging into DESTDIR: the MIME, desktop-entry and icon caches are left to "
                   "the target machine")
    return()
endif()

# Runs TOOL with the remaining arguments; says what to do when it is missing or fails.
function(hoop_refresh_cache tool package)
    find_program(tool_path ${tool} NO_CACHE)
    if(NOT tool_path)
        message(NOTICE "${tool} was not found (Debian package ${package}): until it is run as "
                       "\"${tool} ${ARGN}\", the desktop does not know the new files")
        return()
    endif()
    execute_process(COMMAND "${tool_path}" ${ARGN} RESULT_VARIABLE result
                    OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        message(STATUS "Updated: ${tool} ${ARGN}")
    else()
        message(NOTICE "\"${tool} ${ARGN}\" failed (${result}): ${output}")
    endif()
endfunction()

hoop_refresh_cache(update-mime-database shared-mime-info "${HOOP_SHARE_DIR}/mime")
hoop_refresh_cache(update-desktop-database desktop-file-utils "${HOOP_SHARE_DIR}/applications")
# Without an icon cache GTK reads the icon folders themselves; a cache that is there must be
# rebuilt, or it hides the new icons. So the cache is refreshed where it exists or where the
# folder is a theme of its own (index.theme), never made where nobody keeps one.
set(icons "${HOOP_SHARE_DIR}/icons/hicolor")
if(EXISTS "${icons}/icon-theme.cache" OR EXISTS "${icons}/index.theme")
    hoop_refresh_cache(gtk-update-icon-cache gtk-update-icon-cache -q -t -f "${icons}")
endif()
