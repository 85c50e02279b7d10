# What every build of the project shares, the native one (CMakeLists.txt at
# the top) and the web edition's (web/CMakeLists.txt): C++20 without
# extensions, warnings as errors in CI or on request, and each target's
# warnings and floating-point discipline (zantrel_target_defaults).
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(DEFINED ENV{CI})
  set(_werror_default ON)
else()
  set(_werror_default OFF)
endif()
option(ZANTREL_WERROR "Treat warnings as errors" ${_werror_default})
include(${CMAKE_CURRENT_LIST_DIR}/Warnings.cmake)
