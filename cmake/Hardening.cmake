# The hardening a Debian package is built with (what dpkg-buildflags gives
# with hardening=+all, less PIE, which the compiler already defaults to):
# checked buffer functions, stack protector, and a read-only relocation table
# resolved at start-up (full RELRO). Left off under the sanitizers, which
# replace the checked functions with their own.
option(ZANTREL_HARDENING "Build with the hardening flags of a Debian package" ON)

if(ZANTREL_HARDENING AND NOT ZANTREL_SANITIZE AND NOT ZANTREL_BUILD_FUZZERS)
  # _FORTIFY_SOURCE works only when optimising (glibc warns otherwise).
  add_compile_options(
    "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>"
    -fstack-protector-strong
    -fstack-clash-protection)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
