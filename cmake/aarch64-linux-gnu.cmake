# Cross build for 64-bit ARM with Debian's crossbuild-essential-arm64; the
# programs and tests run under qemu-user, on one processor
# (scripts/run-arm64). The arm64 libraries and headers are found where
# Debian's multiarch puts them (/usr/lib/aarch64-linux-gnu, /usr/include), so
# the search paths are not restricted to a sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/run-arm64)
