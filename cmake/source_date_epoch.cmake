# zelvar_read_date(date year month day): the parts of the date "YYYY-MM-DD" as numbers, and
# zelvar_source_date_epoch(out date): the date as seconds since 1970-01-01 00:00 UTC, the
# time that reproducible builds give every file: "2026-12-22" gives 1797897600.
include_guard()

function(zelvar_read_date date year month day)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "not a date of the form YYYY-MM-DD: '${date}'")
  endif()
  # A leading 1 keeps "08" from being read as anything but eight.
  math(EXPR y "1${CMAKE_MATCH_1} - 10000")
  math(EXPR m "1${CMAKE_MATCH_2} - 100")
  math(EXPR d "1${CMAKE_MATCH_3} - 100")
  set(${year} ${y} PARENT_SCOPE)
  set(${month} ${m} PARENT_SCOPE)
  set(${day} ${d} PARENT_SCOPE)
endfunction()

function(zelvar_source_date_epoch out date)
  zelvar_read_date("${date}" y m d)
  # Days from the civil date (Hinnant's algorithm): the year taken to start in March, so
  # that the leap day comes last.
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR m "${m} + 9")
  else()
    math(EXPR m "${m} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ${m} + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR seconds "(${era} * 146097 + ${doe} - 719468) * 86400")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()
