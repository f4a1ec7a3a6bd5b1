# SPDX-License-Identifier: MIT
# The standard install (cmake --install) and the Debian package made from it
# (cpack -G DEB in a build directory).
#
# The programs and their launcher go to bin/, what they read to share/varno/: the help
# viewer looks in ../share/varno from the folder of the program, so the two folders keep
# these names under any prefix. The seasons a new pool chooses from are compiled into
# VARNOW (shell/main/CMakeLists.txt), so no schedule file is installed.

install(TARGETS VARNOW VARTIP RUNTIME DESTINATION bin)
if(TARGET varno-install)
  install(TARGETS varno-install RUNTIME DESTINATION bin)
endif()
install(PROGRAMS ${PROJECT_SOURCE_DIR}/shell/main/varno-start DESTINATION bin)
install(FILES ${CMAKE_BINARY_DIR}/help/VARNO30.HLP ${CMAKE_BINARY_DIR}/help/VARTIP.HLP
        DESTINATION share/varno)
# The installer writes per-user menu entries of the same two names, so that either way
# of installing has one entry per program.
install(FILES ${PROJECT_SOURCE_DIR}/shell/main/invalid.varno.varnow.desktop
              ${PROJECT_SOURCE_DIR}/picks/main/invalid.varno.vartip.desktop
        DESTINATION share/applications)
foreach(size ${VARNO_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/data/icons/${size}x${size}/varno.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
# What software centres list: the administrator's program, under its menu entry's id.
install(FILES ${PROJECT_SOURCE_DIR}/shell/main/invalid.varno.varnow.metainfo.xml
        DESTINATION share/metainfo)

set(VARNO_PACKAGE_MAINTAINER "VARNO maintainers <maintainers@varno.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

# One manual page per installed command, and the licence and changes as Debian keeps them
# (the licence in the machine-readable copyright form), compressed as Debian's tools do:
# at the best ratio, without the name and time that would make two builds differ.
find_program(VARNO_GZIP gzip REQUIRED)
set(doc_dir ${CMAKE_BINARY_DIR}/doc)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${doc_dir}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${doc_dir}/changelog @ONLY)
set(manual_pages ${PROJECT_SOURCE_DIR}/shell/main/VARNOW.1 ${PROJECT_SOURCE_DIR}/picks/main/VARTIP.1
                 ${PROJECT_SOURCE_DIR}/shell/main/varno-start.1
                 ${PROJECT_SOURCE_DIR}/install/main/varno-install.1)
set(compressed_docs)
foreach(source ${manual_pages} ${doc_dir}/changelog)
  get_filename_component(name ${source} NAME)
  set(output ${doc_dir}/${name}.gz)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${VARNO_GZIP} -9 -n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  list(APPEND compressed_docs ${output})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})
list(FILTER compressed_docs INCLUDE REGEX "\\.1\\.gz$")
install(FILES ${compressed_docs} DESTINATION share/man/man1)
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz DESTINATION share/doc/varno)
set(CPACK_PACKAGE_NAME varno)
set(CPACK_PACKAGE_VENDOR VARNO)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VARNO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "office football pool manager")
# Debian shows the description as written, so its lines stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "VARNO runs an office football pool over one NFL season: the
roster of players, the schedule, results and point spreads, the players'
weekly picks, the weekly and season standings, and printed pick sheets,
tally sheets and standings. VARNOW is the pool administrator's program;
VARTIP is the players' picks program, whose picks files VARNOW reads in.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# What the programs need at run time: the libraries they link, with the versions they
# were built against, as dpkg-shlibdeps reads them off the programs; and what nothing
# links, so that it cannot find it: the Qt platform plugins (the desktop's and the
# offscreen one) and the fonts metric-compatible with the ones the windows and printouts
# ask for (Arial, Times New Roman, Courier New, Helvetica).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
include(CPack)

if(VARNO_TESTS)
  add_test(NAME varno_package_launcher_test
           COMMAND ${PROJECT_SOURCE_DIR}/shell/main/varno_start_test.sh
                   ${PROJECT_SOURCE_DIR}/shell/main/varno-start)

  # The package of this build, made in a scratch folder of the test's own and read back
  # with dpkg-deb: every installed file, the programs executable, the run-time packages
  # named. Uncompressed and unstripped (cmake/check_deb_package.cmake), since the
  # sanitized test build's programs are large.
  find_program(VARNO_DPKG_DEB dpkg-deb)
  if(VARNO_DPKG_DEB AND CMAKE_CPACK_COMMAND)
    set(packaged_files
        usr/bin/VARNOW usr/bin/VARTIP usr/bin/varno-start
        usr/share/varno/VARNO30.HLP usr/share/varno/VARTIP.HLP
        usr/share/applications/invalid.varno.varnow.desktop
        usr/share/applications/invalid.varno.vartip.desktop
        usr/share/metainfo/invalid.varno.varnow.metainfo.xml
        usr/share/doc/varno/copyright usr/share/doc/varno/changelog.gz
        usr/share/man/man1/VARNOW.1.gz usr/share/man/man1/VARTIP.1.gz
        usr/share/man/man1/varno-start.1.gz usr/share/man/man1/varno-install.1.gz)
    foreach(size ${VARNO_ICON_SIZES})
      list(APPEND packaged_files usr/share/icons/hicolor/${size}x${size}/apps/varno.png)
    endforeach()
    if(TARGET varno-install)
      list(APPEND packaged_files usr/bin/varno-install)
    endif()
    add_test(NAME varno_package_deb_test
             COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DDPKG_DEB=${VARNO_DPKG_DEB}
                     -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                     -DSCRATCH=${CMAKE_BINARY_DIR}/package_test
                     "-DFILES=${packaged_files}"
                     "-DDEPENDS=libqt6core6;libqt6gui6;libqt6widgets6;libqt6printsupport6;qt6-qpa-plugins;fonts-liberation2"
                     -P ${PROJECT_SOURCE_DIR}/cmake/check_deb_package.cmake)
    set_tests_properties(varno_package_deb_test PROPERTIES TIMEOUT 300
                         RESOURCE_LOCK install_manifest)
  endif()

  # The installed tree as desktops, software centres and man read it.
  find_program(VARNO_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(VARNO_APPSTREAMCLI appstreamcli)
  find_program(VARNO_MANDOC mandoc)
  find_program(VARNO_GROFF groff)
  if(VARNO_DESKTOP_FILE_VALIDATE AND VARNO_APPSTREAMCLI AND VARNO_MANDOC AND VARNO_GROFF)
    add_test(NAME varno_package_installed_tree_test
             COMMAND ${PROJECT_SOURCE_DIR}/packaging/installed_tree_test.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(varno_package_installed_tree_test PROPERTIES TIMEOUT 300
                         RESOURCE_LOCK install_manifest)
  else()
    message(WARNING "desktop-file-validate, appstreamcli, mandoc or groff missing: "
                    "the installed tree is not checked")
  endif()
endif()
