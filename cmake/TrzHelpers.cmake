# Helpers that register tests with one environment: offscreen Qt platform and a fixed locale,
# so no test depends on the machine's display, language or home folder.

set(TRZ_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen
    LC_ALL=C.UTF-8
    LANG=C.UTF-8
    QT_LOGGING_RULES=qt.qpa.*=false)

# trz_add_gtest(NAME sources... LIBS libs...)
function(trz_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TRZ_TEST_ENVIRONMENT}")
endfunction()

# trz_add_qtest(NAME sources... LIBS libs...): a Qt Test executable run under offscreen.
function(trz_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TRZ_TEST_ENVIRONMENT}")
endfunction()
