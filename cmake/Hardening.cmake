# The hardening of Debian's own builds (dpkg-buildflags with hardening=+all) for
# every program: stack protector and clash protection, control-flow protection,
# position-independent executables, read-only relocations bound at start.
# _FORTIFY_SOURCE needs the optimiser, so an unoptimised build goes without it.
add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
  -Wformat -Werror=format-security -fno-ident)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_link_options(-Wl,-z,relro -Wl,-z,now)
if(NOT ZOREK_SANITIZE)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
