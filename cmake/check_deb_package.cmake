# SPDX-License-Identifier: MIT
# cmake -DCPACK=... -DDPKG_DEB=... -DCONFIG=CPackConfig.cmake -DSCRATCH=dir
#       -DFILES=a;b -DDEPENDS=x;y -P check_deb_package.cmake
# Makes the Debian package of a build in SCRATCH (its own folder, so that it meets no
# other package run of the same build) and checks that it holds FILES, the ones in
# usr/bin executable, and that its Depends names DEPENDS.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
# cpack's install writes the build's install_manifest.txt, which may be the list of a
# real cmake --install that someone means to remove with it; it is put back after.
get_filename_component(build_dir ${CONFIG} DIRECTORY)
set(manifest ${build_dir}/install_manifest.txt)
if(EXISTS ${manifest})
  file(RENAME ${manifest} ${SCRATCH}/install_manifest.txt)
endif()
execute_process(
  COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${SCRATCH}
          -D CPACK_DEBIAN_COMPRESSION_TYPE=none -D CPACK_STRIP_FILES=OFF
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE ${manifest})
if(EXISTS ${SCRATCH}/install_manifest.txt)
  file(RENAME ${SCRATCH}/install_manifest.txt ${manifest})
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages ${SCRATCH}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${SCRATCH}, found: ${packages}\n${output}")
endif()

execute_process(COMMAND ${DPKG_DEB} -c ${packages} RESULT_VARIABLE result
                OUTPUT_VARIABLE listing ERROR_VARIABLE listing)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c failed:\n${listing}")
endif()
set(problems "")
foreach(path IN LISTS FILES)
  # A line of the listing: mode, owner, size, date, time, ./path.
  string(REPLACE "." "\\." pattern "${path}")
  string(REGEX MATCH "\n?([-a-z]+) [^\n]* \\./${pattern}(\n|$)" line "${listing}")
  set(mode "${CMAKE_MATCH_1}")
  if(NOT line)
    string(APPEND problems "missing: ${path}\n")
  elseif(path MATCHES "^usr/bin/" AND NOT mode MATCHES "^-rwx")
    string(APPEND problems "not executable: ${path} (${mode})\n")
  endif()
endforeach()

execute_process(COMMAND ${DPKG_DEB} -f ${packages} Depends RESULT_VARIABLE result
                OUTPUT_VARIABLE depends ERROR_VARIABLE depends)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -f failed:\n${depends}")
endif()
foreach(package IN LISTS DEPENDS)
  # A package name ends at a comma, a version or the end.
  if(NOT depends MATCHES "(^|[ ,])${package}( |,|$|\n)")
    string(APPEND problems "Depends lacks ${package}\n")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "${problems}Depends: ${depends}\nFiles:\n${listing}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
