# The release this tree makes, from project(VERSION) and ZANTREL_RELEASE_DATE
# (top-level CMakeLists.txt): a generated header for the programs, and the
# variables the AppStream metainfo, the man pages, the package changelog and
# CPack are configured from.
#
#   zantrel_version   interface library: #include "version.h"

# The release date in the forms the documents ask for: "16 December 2026"
# in a man page's footer, RFC 5322 in a Debian changelog's trailer.
if(NOT ZANTREL_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "ZANTREL_RELEASE_DATE is '${ZANTREL_RELEASE_DATE}', not YYYY-MM-DD")
endif()
set(_year ${CMAKE_MATCH_1})
math(EXPR _month "${CMAKE_MATCH_2}")
math(EXPR _day "${CMAKE_MATCH_3}")
set(_month_names January February March April May June July August September October November December)
math(EXPR _month_index "${_month} - 1")
list(GET _month_names ${_month_index} _month_name)
string(SUBSTRING ${_month_name} 0 3 _month_abbreviation)
# Zeller's congruence for the day of the week (0 = Saturday).
set(_zeller_month ${_month})
set(_zeller_year ${_year})
if(_month LESS 3)
  math(EXPR _zeller_month "${_month} + 12")
  math(EXPR _zeller_year "${_year} - 1")
endif()
math(EXPR _weekday_index "(${_day} + (13 * (${_zeller_month} + 1)) / 5 + ${_zeller_year} + ${_zeller_year} / 4 - ${_zeller_year} / 100 + ${_zeller_year} / 400) % 7")
set(_weekdays Sat Sun Mon Tue Wed Thu Fri)
list(GET _weekdays ${_weekday_index} _weekday)
if(_day LESS 10)
  set(_day_padded 0${_day})
else()
  set(_day_padded ${_day})
endif()
set(ZANTREL_RELEASE_DATE_LONG "${_day} ${_month_name} ${_year}")
set(ZANTREL_RELEASE_DATE_RFC5322 "${_weekday}, ${_day_padded} ${_month_abbreviation} ${_year} 00:00:00 +0000")

configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${PROJECT_BINARY_DIR}/generated/version.h @ONLY)
add_library(zantrel_version INTERFACE)
target_include_directories(zantrel_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
