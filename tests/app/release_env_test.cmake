# The release date's SOURCE_DATE_EPOCH (cmake/source_date_epoch.cmake): days since 1970 across leap days, century years
# and the months before March, against the seconds that `date -u -d DATE +%s` gives.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/source_date_epoch.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/cases.cmake")
set(cases
  "1970-01-01|0"
  "1970-03-01|5097600"
  "1999-12-31|946598400"
  "2000-02-29|951782400"
  "2000-03-01|951868800"
  "2024-02-29|1709164800"
  "2026-12-22|1797897600"
  "2100-02-28|4107456000"
  "2100-03-01|4107542400")
set(failed 0)
zelvar_check_cases(failed zelvar_source_date_epoch ${cases})
if(NOT failed)
  message(STATUS "all epochs right")
endif()
