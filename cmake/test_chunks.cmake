# Registers the unit tests with CTest in chunks: each entry runs several tests
# in one process. Included by CTest before a run (see CMakeLists.txt), so the
# list comes from the test binary as it is then. The sanitizer build pays a
# second or so of process start-up and exit-time leak check per process, more
# than most of its tests take.
#
# Chunks follow the binary's order: whole small suites packed together up to
# QM_CHUNK_TESTS tests, a larger suite cut into even parts. A test that took
# more than QM_CHUNK_ALONE_SECONDS in the run whose CTest times QM_CHUNK_COSTS
# names runs alone, and each chunk's COST is the sum of its tests' times, so
# the slowest start first. Without those times the chunks run in list order.
#
# Input variables: QM_CHUNK_EXECUTABLE, QM_CHUNK_WORKING_DIR,
# QM_CHUNK_ENVIRONMENT, QM_CHUNK_TESTS, QM_CHUNK_ALONE_SECONDS, QM_CHUNK_COSTS
# (may name a missing file), QM_CHUNK_OUTPUT (the CTest file written).

execute_process(
  COMMAND "${QM_CHUNK_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${QM_CHUNK_WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${QM_CHUNK_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
endif()

# Times of the earlier run, by that run's test names ("NAME RUNS SECONDS";
# names may hold spaces). Keys are hashed: a name may hold any character.
if(QM_CHUNK_COSTS AND EXISTS "${QM_CHUNK_COSTS}")
  file(STRINGS "${QM_CHUNK_COSTS}" cost_lines)
  foreach(line IN LISTS cost_lines)
    if(line STREQUAL "---")
      break()
    endif()
    if(line MATCHES "^(.+) [0-9]+ ([0-9.eE+-]+)$")
      string(MD5 key "${CMAKE_MATCH_1}")
      set(cost_${key} "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()

# That run named a test as gtest_discover_tests does: a numbered parameter's
# value in place of its number, otherwise the line as listed.
function(qm_earlier_cost suite line out)
  if(line MATCHES "#")
    string(REGEX REPLACE "/[0-9]+[ #]+GetParam\\(\\) = " "/" line "${line}")
  endif()
  string(MD5 key "${suite}.${line}")
  if(DEFINED cost_${key})
    set(${out} "${cost_${key}}" PARENT_SCOPE)
  else()
    set(${out} 0 PARENT_SCOPE)
  endif()
endfunction()

set(script "")
set(chunk_count 0)

# One CTest entry for the named tests; FILTER is gtest's filter for them and
# COST their time in milliseconds.
function(qm_add_chunk name filter cost)
  set(entry "[==[${name}]==]")
  string(APPEND script "add_test(${entry} [==[${QM_CHUNK_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n")
  string(APPEND script "set_tests_properties(${entry} PROPERTIES"
    " WORKING_DIRECTORY [==[${QM_CHUNK_WORKING_DIR}]==]"
    " ENVIRONMENT [==[${QM_CHUNK_ENVIRONMENT}]==]")
  if(cost GREATER 0)
    math(EXPR whole "${cost} / 1000")
    math(EXPR fraction "${cost} % 1000 + 1000")
    string(SUBSTRING "${fraction}" 1 3 fraction)
    string(APPEND script " COST ${whole}.${fraction}")
  endif()
  string(APPEND script ")\n")
  math(EXPR count "${chunk_count} + 1")
  set(chunk_count ${count} PARENT_SCOPE)
  set(script "${script}" PARENT_SCOPE)
endfunction()

# Small suites waiting to be packed into the next chunk.
set(pack_names "")
set(pack_filter "")
set(pack_size 0)
set(pack_cost 0)
macro(qm_flush_pack)
  if(pack_size GREATER 0)
    string(REPLACE ";" "+" pack_label "${pack_names}")
    qm_add_chunk("${pack_label}" "${pack_filter}" "${pack_cost}")
  endif()
  set(pack_names "")
  set(pack_filter "")
  set(pack_size 0)
  set(pack_cost 0)
endmacro()

# The suite being read: the tests that share a chunk, and their times.
set(suite "")
set(suite_tests "")
set(suite_costs "")
macro(qm_finish_suite)
  list(LENGTH suite_tests suite_size)
  if(suite_size GREATER QM_CHUNK_TESTS)
    qm_flush_pack()
    math(EXPR parts "(${suite_size} + ${QM_CHUNK_TESTS} - 1) / ${QM_CHUNK_TESTS}")
    set(first 0)
    foreach(part RANGE 1 ${parts})
      math(EXPR last "${suite_size} * ${part} / ${parts} - 1")
      set(filter "")
      set(cost 0)
      foreach(i RANGE ${first} ${last})
        list(GET suite_tests ${i} test)
        list(GET suite_costs ${i} test_cost)
        list(APPEND filter "${suite}.${test}")
        math(EXPR cost "${cost} + ${test_cost}")
      endforeach()
      string(REPLACE ";" ":" filter "${filter}")
      qm_add_chunk("${suite} ${part}/${parts}" "${filter}" "${cost}")
      math(EXPR first "${last} + 1")
    endforeach()
  elseif(suite_size GREATER 0)
    math(EXPR packed "${pack_size} + ${suite_size}")
    if(packed GREATER QM_CHUNK_TESTS)
      qm_flush_pack()
    endif()
    list(APPEND pack_names "${suite}")
    if(suite_cut)
      list(TRANSFORM suite_tests PREPEND "${suite}." OUTPUT_VARIABLE suite_filter)
      string(REPLACE ";" ":" suite_filter "${suite_filter}")
    else()
      set(suite_filter "${suite}.*")
    endif()
    if(pack_filter STREQUAL "")
      set(pack_filter "${suite_filter}")
    else()
      string(APPEND pack_filter ":${suite_filter}")
    endif()
    math(EXPR pack_size "${pack_size} + ${suite_size}")
    foreach(test_cost IN LISTS suite_costs)
      math(EXPR pack_cost "${pack_cost} + ${test_cost}")
    endforeach()
  endif()
  set(suite_tests "")
  set(suite_costs "")
  set(suite_cut FALSE)
endmacro()

# A suite with a test run alone is no longer whole: its other tests are
# named one by one.
set(suite_cut FALSE)
math(EXPR alone_millis "${QM_CHUNK_ALONE_SECONDS} * 1000")
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
foreach(line IN LISTS listing)
  if(line MATCHES "^  ([^ ]+)")
    set(test "${CMAKE_MATCH_1}")
    string(STRIP "${line}" listed)
    qm_earlier_cost("${suite}" "${listed}" seconds)
    # Whole milliseconds: CMake's arithmetic is integer. A time written with
    # an exponent is a tiny one.
    set(millis 0)
    if(seconds MATCHES "^([0-9]+)(\\.([0-9]*))?$")
      string(SUBSTRING "${CMAKE_MATCH_3}000" 0 3 fraction)
      math(EXPR millis "${CMAKE_MATCH_1} * 1000 + 1${fraction} - 1000")
    endif()
    if(alone_millis GREATER 0 AND millis GREATER_EQUAL alone_millis)
      qm_add_chunk("${suite}.${test}" "${suite}.${test}" "${millis}")
      set(suite_cut TRUE)
    else()
      list(APPEND suite_tests "${test}")
      list(APPEND suite_costs "${millis}")
    endif()
  elseif(line MATCHES "^([^ ]+)\\.( |$)")
    qm_finish_suite()
    set(suite "${CMAKE_MATCH_1}")
  endif()
endforeach()
qm_finish_suite()
qm_flush_pack()

file(WRITE "${QM_CHUNK_OUTPUT}" "${script}")
