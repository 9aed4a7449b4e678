# Installs the build into a scratch prefix and checks that the program, its desktop
# entry and both icon sizes land where a Linux desktop looks for them.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -P installed_files.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/oildrop share/applications/oildrop.desktop
             share/icons/hicolor/16x16/apps/oildrop.png share/icons/hicolor/32x32/apps/oildrop.png)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/oildrop.desktop" entry)
if(NOT entry MATCHES "\nComment=物理实验演示\n" OR NOT entry MATCHES "\nExec=oildrop\n")
  message(FATAL_ERROR "desktop entry lacks its comment or command:\n${entry}")
endif()
