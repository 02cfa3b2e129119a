# Runs one truck-sim scenario with a fixed language and clock and compares
# its output with the golden file.
set(data_args "")
if(SEED_DATA)
  set(data "${ACTUAL}.data")
  file(REMOVE_RECURSE "${data}")
  file(COPY "${SEED_DATA}/" DESTINATION "${data}")
  set(data_args --data "${data}")
endif()
execute_process(
  COMMAND "${SIM}" --lang en --now "2026-12-23 10:00:00" --seed 1 ${data_args} "${SCRIPT}"
  OUTPUT_VARIABLE actual
  RESULT_VARIABLE rc)
# The data folder differs per build: lines naming it say <data>.
if(SEED_DATA)
  string(REPLACE "${data}" "<data>" actual "${actual}")
endif()
file(WRITE "${ACTUAL}" "${actual}")
file(READ "${EXPECTED}" expected)
string(FIND "${expected}" "\nerror> " error_at)
if(expected MATCHES "^error> " OR NOT error_at EQUAL -1)
  set(expected_rc 1)
else()
  set(expected_rc 0)
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- expected\n${expected}--- actual (${ACTUAL})\n${actual}")
endif()
if(NOT rc STREQUAL expected_rc)
  message(FATAL_ERROR "exit code ${rc}, expected ${expected_rc}")
endif()
