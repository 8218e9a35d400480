# One interface target carries the warning set; every target of the project links it.
option(ZOREK_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

add_library(zorek_warnings INTERFACE)
target_compile_options(zorek_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
if(ZOREK_WARNINGS_AS_ERRORS)
  target_compile_options(zorek_warnings INTERFACE -Werror)
endif()
target_compile_definitions(zorek_warnings INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_USE_QSTRINGBUILDER QT_NO_KEYWORDS QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING QT_NO_FOREACH)
