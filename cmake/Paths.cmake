# Where installed files go, and how a program finds its data from its own folder: the data folder
# relative to the programs' folder is the same in the build tree, in an installed tree and in the
# package, so nothing is looked up through the source tree.
include(GNUInstallDirs)

set(DVN_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/drawvane)
cmake_path(RELATIVE_PATH DVN_DATA_INSTALL_DIR BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
           OUTPUT_VARIABLE DVN_DATA_FROM_BIN)

# The build tree's programs are in build/bin; their data folder links to the sources.
set(DVN_BUILD_DATA_DIR ${CMAKE_BINARY_DIR}/bin/${DVN_DATA_FROM_BIN})
cmake_path(NORMAL_PATH DVN_BUILD_DATA_DIR)
file(MAKE_DIRECTORY ${DVN_BUILD_DATA_DIR})
foreach(folder help samples)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources/${folder} ${DVN_BUILD_DATA_DIR}/${folder}
       SYMBOLIC)
endforeach()

# Tests run from folders of their own, not from build/bin, so ctest tells them the help folder.
file(WRITE ${CMAKE_BINARY_DIR}/TestDataFolders.cmake
     "set(ENV{DVN_HELP_DIR} \"${DVN_BUILD_DATA_DIR}/help\")\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/TestDataFolders.cmake)
