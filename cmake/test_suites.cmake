# Run by CTest before the tests (tests/CMakeLists.txt sets it up for each
# test program): lists the program's cases and adds one test per suite,
# which runs the suite's cases in one process. The suites in ISOLATED, and
# death tests (suites named *DeathTest), get one test and one process per
# case instead. A suite's test fails with the failing cases named in its
# output.
#
# Expects EXE, SETTINGS (the file that sets these), WORKING_DIR, TESTS_FILE
# (where the tests are written, and reused while the program and settings
# are unchanged), ISOLATED, LONG (suites that start the game program many
# times over, which get a longer timeout and start first) and PROPERTIES (set on every test;
# a suite's timeout grows with its number of cases).
cmake_policy(VERSION 3.25)
get_filename_component(program "${EXE}" NAME)
if(NOT EXISTS "${EXE}")
  add_test("${program}_NOT_BUILT" "${program}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${TESTS_FILE}" OR "${EXE}" IS_NEWER_THAN "${TESTS_FILE}"
   OR "${SETTINGS}" IS_NEWER_THAN "${TESTS_FILE}")
  execute_process(COMMAND "${EXE}" --gtest_list_tests
                  WORKING_DIRECTORY "${WORKING_DIR}"
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${listing}${errors}")
  endif()

  set(script "")
  macro(add_one name filter timeout cost)
    string(APPEND script "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
           "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==] "
           "${PROPERTIES} TIMEOUT ${timeout} COST ${cost})\n")
  endmacro()
  macro(flush_suite)
    if(suite AND cases)
      list(LENGTH cases count)
      if(suite IN_LIST ISOLATED OR suite MATCHES "DeathTest$")
        foreach(c ${cases})
          add_one("${program}:${suite}.${c}" "${suite}.${c}" 300 0)
        endforeach()
      else()
        math(EXPR timeout "300 + 30 * ${count}")
        # The long suites start first, so that on many cores none of them
        # is left running alone at the end (a fresh build folder has no
        # timings of earlier runs to order by).
        set(cost 0)
        if(suite IN_LIST LONG)
          set(timeout 1500)
          set(cost 1000)
        endif()
        add_one("${program}:${suite}.*" "${suite}.*" ${timeout} ${cost})
      endif()
    endif()
    set(cases "")
  endmacro()

  # The listing: "Suite." lines, each followed by its "  Case" lines; typed
  # and value-parameterised ones carry a "  # ..." comment.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suite "")
  set(cases "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " *#.*" "" line "${line}")
    if(line MATCHES "^  (.+)$")
      set(case "${CMAKE_MATCH_1}")
      if(NOT case MATCHES "^DISABLED_")
        list(APPEND cases "${case}")
      endif()
    elseif(line MATCHES "^([^ ].*)\\.$")
      set(next "${CMAKE_MATCH_1}")
      flush_suite()
      set(suite "${next}")
      if(suite MATCHES "(^|/)DISABLED_")
        set(suite "")
      endif()
    endif()
  endforeach()
  flush_suite()
  file(WRITE "${TESTS_FILE}" "${script}")
endif()
include("${TESTS_FILE}")
