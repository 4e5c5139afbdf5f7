# The command line drvTunerCli, on the core only, so that it runs without a display.

add_library(drvTunerCliProgram STATIC
  app/cli/cliOptions.cpp app/cli/cliOptions.h
  app/cli/cliProgram.cpp app/cli/cliProgram.h
  app/cli/checkCommand.cpp app/cli/checkCommand.h
  app/cli/computerList.cpp app/cli/computerList.h
  app/cli/computerRunner.cpp app/cli/computerRunner.h
  app/cli/exitCode.h)
target_link_libraries(drvTunerCliProgram PUBLIC drvTunerCore)

add_executable(drvTunerCli app/cli/main.cpp)
target_link_libraries(drvTunerCli PRIVATE drvTunerCliProgram)

if(BUILD_TESTING)
  set(cliTestDataDir ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
  # Tests of the command line and its pieces: no QApplication, no widgets.
  foreach(cliTest tst_descriptionLint tst_registryFileWriter tst_registryFileReader tst_profile
                  tst_computerRunner tst_cliProgram)
    add_executable(${cliTest} tests/cli/${cliTest}.cpp)
    target_link_libraries(${cliTest} PRIVATE drvTunerCliProgram Qt6::Test)
    target_compile_definitions(${cliTest} PRIVATE TEST_DATA_DIR="${cliTestDataDir}"
                               SAMPLES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/samples"
                               CLI_PROGRAM="$<TARGET_FILE:drvTunerCli>")
    add_test(NAME ${cliTest} COMMAND ${cliTest})
    set_tests_properties(${cliTest} PROPERTIES TIMEOUT 120)
  endforeach()
  # The goldenFile helper compares and diffs byte for byte without widgets.
  target_sources(tst_registryFileWriter PRIVATE tests/common/goldenFile.cpp)
  target_include_directories(tst_registryFileWriter PRIVATE tests/common)
endif()
