# zelvar_write_release_env(file): writes the version and the release date for the scripts,
# in a form a shell can source: VERSION, RELEASE_DATE and SOURCE_DATE_EPOCH (the release
# date's midnight UTC in seconds since 1970), which release builds export so that the
# time stamps they write are the same from every build.
include_guard()

# zelvar_days_since_epoch(out date): days from 1970-01-01 to the date "YYYY-MM-DD", by the
# civil-calendar count of whole eras of 400 years.
function(zelvar_days_since_epoch out date)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "not a date of the form YYYY-MM-DD: '${date}'")
  endif()
  set(y ${CMAKE_MATCH_1})
  math(EXPR m "1${CMAKE_MATCH_2} - 100")
  math(EXPR d "1${CMAKE_MATCH_3} - 100")
  # The year counted from March, so that the leap day ends it.
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR mp "${m} + 9")
  else()
    math(EXPR mp "${m} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

function(zelvar_write_release_env file)
  zelvar_days_since_epoch(days "${ZELVAR_RELEASE_DATE}")
  math(EXPR epoch "${days} * 86400")
  file(CONFIGURE OUTPUT "${file}" CONTENT
"VERSION=${PROJECT_VERSION}
RELEASE_DATE=${ZELVAR_RELEASE_DATE}
SOURCE_DATE_EPOCH=${epoch}
")
endfunction()
