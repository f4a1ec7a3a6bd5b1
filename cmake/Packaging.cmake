# The standard install (cmake --install) and the Debian package made from it
# (cpack -G DEB in a build directory).
#
# The programs and their launcher go to bin/, what they read to share/varno/: the
# launcher copies the schedule from ../share/varno and the help viewer looks there, both
# from the folder of the program, so the two folders keep these names under any prefix.

install(TARGETS VARNOW VARTIP RUNTIME DESTINATION bin)
if(TARGET varno-install)
  install(TARGETS varno-install RUNTIME DESTINATION bin)
endif()
install(PROGRAMS ${PROJECT_SOURCE_DIR}/shell/main/varno-start DESTINATION bin)
install(FILES ${CMAKE_BINARY_DIR}/help/VARNO30.HLP ${CMAKE_BINARY_DIR}/help/VARTIP.HLP
              ${CMAKE_BINARY_DIR}/data/NFLSCHED.DTW
        DESTINATION share/varno)
# The installer writes per-user menu entries of the same two names, so that either way
# of installing has one entry per program.
install(FILES ${PROJECT_SOURCE_DIR}/shell/main/invalid.varno.varnow.desktop
              ${PROJECT_SOURCE_DIR}/picks/main/invalid.varno.vartip.desktop
        DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/varno.png DESTINATION share/icons/hicolor/256x256/apps)

set(VARNO_PACKAGE_MAINTAINER "VARNO maintainers <maintainers@varno.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_NAME varno)
set(CPACK_PACKAGE_VENDOR VARNO)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VARNO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "office football pool manager")
set(CPACK_PACKAGE_DESCRIPTION "VARNO runs an office football pool over one NFL season: the roster
of players, the schedule, results and point spreads, the players' weekly picks, the
weekly and season standings, and printed pick sheets, tally sheets and standings.
VARNOW is the pool administrator's program; VARTIP is the players' picks program,
whose picks files VARNOW reads in.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# What the programs need at run time: the C++ run time and the Qt libraries they link
# (from the Qt they were built with on, since a program built with Qt 6.x asks for its
# version tag), what Qt loads while running without any program linking it (the
# platform plugins: the desktop's and the offscreen one), and the fonts metric-compatible
# with the ones the windows and printouts ask for (Arial, Times New Roman, Courier New,
# Helvetica). Written out rather than found by dpkg-shlibdeps, which takes seconds over
# the sanitized test build's programs and cannot see plugins or fonts anyway.
set(qt_at_least "(>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
       libc6 libstdc++6 libgcc-s1
       "libqt6core6 ${qt_at_least}" "libqt6gui6 ${qt_at_least}"
       "libqt6widgets6 ${qt_at_least}" "libqt6printsupport6 ${qt_at_least}"
       qt6-qpa-plugins fonts-liberation2)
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
        usr/share/varno/VARNO30.HLP usr/share/varno/VARTIP.HLP usr/share/varno/NFLSCHED.DTW
        usr/share/applications/invalid.varno.varnow.desktop
        usr/share/applications/invalid.varno.vartip.desktop
        usr/share/icons/hicolor/256x256/apps/varno.png)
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
    set_tests_properties(varno_package_deb_test PROPERTIES TIMEOUT 300)
  endif()
endif()
