# What an install adds besides the programs and their data: manual pages, shell completion, the
# AppStream metadata, the PNG icon sizes, the copyright and Debian changelog; and the Debian
# package (CPack's DEB generator, run by scripts/package on a Release tree).
#
# Everything here goes through install() rules, so `cmake --install` and the package put the
# same files in place (the test package_files compares them).

set(HOOP_PACKAGE_NAME hoopscope)
set(HOOP_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${HOOP_PACKAGE_NAME})
# The media types the viewer's desktop entry opens: every format's in the table of formats. The
# AppStream metadata names the same (the test package_files compares them with the installed entry).
file(STRINGS ${PROJECT_SOURCE_DIR}/src/formats/FormatTable.cpp mime_lines
     REGEX "\\.mimeType = \"[^\"]*\"")
set(HOOP_VIEWER_MIME_TYPES)
foreach(line IN LISTS mime_lines)
    string(REGEX REPLACE ".*\\.mimeType = \"([^\"]*)\".*" "\\1" type "${line}")
    list(APPEND HOOP_VIEWER_MIME_TYPES ${type})
endforeach()
list(REMOVE_DUPLICATES HOOP_VIEWER_MIME_TYPES)

# The design extensions, from the table of formats, for the shell completion's file filters.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/formats/FormatTable.cpp extension_lines
     REGEX "\\.extensions = \"[^\"]*\"")
set(design_extensions)
foreach(line IN LISTS extension_lines)
    string(REGEX REPLACE ".*\\.extensions = \"([^\"]*)\".*" "\\1" words "${line}")
    string(REPLACE " " ";" words "${words}")
    list(APPEND design_extensions ${words})
endforeach()
list(REMOVE_DUPLICATES design_extensions)
if(NOT "dst" IN_LIST design_extensions)
    message(FATAL_ERROR "no design extensions found in src/formats/FormatTable.cpp")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/src/formats/FormatTable.cpp)
list(JOIN design_extensions "|" HOOP_DESIGN_EXTENSIONS_BASH)
list(JOIN design_extensions " " HOOP_DESIGN_EXTENSIONS_ZSH)

set(generated ${PROJECT_BINARY_DIR}/packaging)
configure_file(completions/hoop.bash.in ${generated}/completions/hoop @ONLY)
configure_file(completions/_hoop.in ${generated}/completions/_hoop @ONLY)

set(HOOP_METAINFO_MEDIATYPES "")
foreach(type IN LISTS HOOP_VIEWER_MIME_TYPES)
    string(APPEND HOOP_METAINFO_MEDIATYPES "    <mediatype>${type}</mediatype>\n")
endforeach()
set(metainfo org.hoopscope.Hoopscope.metainfo.xml)
configure_file(packaging/${metainfo}.in ${generated}/${metainfo} @ONLY)

# Manual pages and the changelog, compressed as Debian wants them (gzip -9n: no name, no time,
# so the same sources give the same bytes).
find_program(HOOP_GZIP gzip REQUIRED)
set(man_pages hoop hoopscope hoopfind hoop-draw hoopscope-properties)
set(compressed)
foreach(page IN LISTS man_pages)
    set(VERSION ${PROJECT_VERSION})
    configure_file(man/${page}.1 ${generated}/man/${page}.1 @ONLY)
    add_custom_command(OUTPUT ${generated}/man/${page}.1.gz
        COMMAND ${HOOP_GZIP} -9nf -k ${generated}/man/${page}.1
        DEPENDS ${generated}/man/${page}.1
        COMMENT "Compressing the manual page ${page}(1)")
    list(APPEND compressed ${generated}/man/${page}.1.gz)
endforeach()
configure_file(packaging/changelog ${generated}/changelog.Debian COPYONLY)
add_custom_command(OUTPUT ${generated}/changelog.Debian.gz
    COMMAND ${HOOP_GZIP} -9nf -k ${generated}/changelog.Debian
    DEPENDS ${generated}/changelog.Debian
    COMMENT "Compressing the Debian changelog")
add_custom_target(hoop_package_docs ALL DEPENDS ${compressed} ${generated}/changelog.Debian.gz)

# The changelog's newest entry must be this version.
file(STRINGS packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^hoopscope \\(${PROJECT_VERSION}-[0-9]+\\)")
    message(FATAL_ERROR "packaging/changelog starts with '${changelog_head}': add an entry for "
                        "version ${PROJECT_VERSION} (project(VERSION) in CMakeLists.txt)")
endif()
string(REGEX REPLACE "^hoopscope \\([^-]*-([0-9]+)\\).*" "\\1" HOOP_DEBIAN_REVISION
                     "${changelog_head}")

install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/completions/hoop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
# zsh looks in vendor-completions for the system's packages and in site-functions for /usr/local.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(zsh_dir ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
else()
    set(zsh_dir ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
endif()
install(FILES ${generated}/completions/_hoop DESTINATION ${zsh_dir})
install(FILES ${generated}/${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The PNG sizes of the icons (data/icons/render-png.sh); the SVGs come with the desktop files.
install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES packaging/copyright ${generated}/changelog.Debian.gz DESTINATION ${HOOP_DOC_DIR})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${HOOP_PACKAGE_NAME})

# The Debian package. dpkg's file triggers of shared-mime-info (/usr/share/mime/packages),
# desktop-file-utils (/usr/share/applications) and hicolor-icon-theme (/usr/share/icons/hicolor)
# rebuild the MIME, desktop and icon caches when the package's files arrive or leave, so the
# package has no maintainer scripts: calling update-mime-database and the like from postinst
# would run them twice and fail where those packages are not installed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${HOOP_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Hoopscope developers")
set(CPACK_PACKAGE_CONTACT "The Hoopscope developers <packages@hoopscope.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for machine-embroidery designs")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Hoopscope shows machine-embroidery designs (Tajima DST and many other stitch
formats) as stitch lines or as a shaded simulation of sewn thread. It browses
folders of designs with thumbnails, gives colour changes real thread colours
from thread charts, prices the work by stitch count, saves a high-resolution
simulation picture and prints the design sheet.

The package holds the viewer hoopscope, the finder hoopfind, which searches a
tree of DST and EMB files, and the command-line tool hoop, which does the same
work from scripts without a display. It registers the design file types,
thumbnailers for the file managers and a 'Design properties' entry for Dolphin
and Nemo.")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${HOOP_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://hoopscope.org/")
# The libraries the programs link come from dpkg-shlibdeps. What they load at run time is not
# seen there and is named here: Qt's platform plugins (without them no window opens) and its SVG
# icon plugin (the bundled icons are SVG).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
# A CJK font, so design names and the Chinese texts draw; Qt's own dialogs in Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-zenhei | fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# The install runs with DESTDIR and the real prefix, so the desktop files written at install
# time name /usr/bin, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)

if(HOOP_TESTS)
    # The package holds every file `cmake --install` puts in place (CPack's own staging of this
    # tree against a plain install), and no file names the staging folder.
    add_test(NAME package_files
             COMMAND ${PROJECT_SOURCE_DIR}/packaging/package-files.sh ${PROJECT_BINARY_DIR})
    # The manual page and the bash and zsh completion name every command and option that
    # `hoop --help` and `hoop COMMAND --help` list.
    add_test(NAME docs_cover_hoop_options
             COMMAND ${PROJECT_SOURCE_DIR}/packaging/check-hoop-docs.sh $<TARGET_FILE:hoop>
                     ${PROJECT_SOURCE_DIR}/man/hoop.1 ${generated}/completions/hoop
                     ${generated}/completions/_hoop)
endif()
