# Installation and the exported CMake package.
include(GNUInstallDirs)
