# The command line drvTunerCli, on the core only, so that it runs without a display.

add_library(drvTunerCliProgram STATIC
  cli/cliOptions.cpp cli/cliOptions.h
  cli/cliProgram.cpp cli/cliProgram.h
  cli/checkCommand.cpp cli/checkCommand.h
  cli/computerList.cpp cli/computerList.h
  cli/countedText.cpp cli/countedText.h
  cli/commandStart.cpp cli/commandStart.h
  cli/computerRunner.cpp cli/computerRunner.h
  cli/exitCode.h
  cli/changeCommands.cpp cli/changeCommands.h
  cli/cliSession.cpp cli/cliSession.h
  cli/exportCommand.cpp cli/exportCommand.h
  cli/fleetCommand.cpp cli/fleetCommand.h
  cli/generateCommand.cpp cli/generateCommand.h
  cli/inputFile.cpp cli/inputFile.h
  cli/nearestNames.cpp cli/nearestNames.h
  cli/historyCommand.cpp cli/historyCommand.h
  cli/outputFile.cpp cli/outputFile.h
  cli/pageChoice.cpp cli/pageChoice.h
  cli/profileFile.cpp cli/profileFile.h
  cli/readCommands.cpp cli/readCommands.h
  cli/sessionSave.cpp cli/sessionSave.h
  cli/settingInput.cpp cli/settingInput.h
  cli/settingLookup.cpp cli/settingLookup.h
  cli/settingReport.cpp cli/settingReport.h
  cli/textTable.cpp cli/textTable.h)
if(NOT WIN32)
  # The store commands set up the substitute machine store, which only the Linux build has.
  target_sources(drvTunerCliProgram PRIVATE cli/storeCommand.cpp cli/storeCommand.h)
endif()
target_link_libraries(drvTunerCliProgram PUBLIC drvTunerCore)
# --version shows the project's version.
target_compile_definitions(drvTunerCliProgram PRIVATE DRVTUNER_VERSION="${PROJECT_VERSION}")

add_executable(drvTunerCli cli/main.cpp)
target_link_libraries(drvTunerCli PRIVATE drvTunerCliProgram)

if(BUILD_TESTING)
  set(cliTestDataDir ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
  # Tests of the command line and its pieces: no QApplication, no widgets.
  foreach(cliTest tst_computerRunner tst_cliProgram)
    add_executable(${cliTest} tests/cli/${cliTest}.cpp)
    target_link_libraries(${cliTest} PRIVATE drvTunerCliProgram Qt6::Test)
    target_compile_definitions(${cliTest} PRIVATE TEST_DATA_DIR="${cliTestDataDir}"
                               SAMPLES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/samples"
                               CLI_PROGRAM="$<TARGET_FILE:drvTunerCli>")
    add_test(NAME ${cliTest} COMMAND ${cliTest})
    set_tests_properties(${cliTest} PROPERTIES TIMEOUT 120)
    drvtuner_in_c_locale(${cliTest})
  endforeach()
  if(NOT WIN32)
    # The commands on a machine store; apply to several computers runs the drvTunerCli beside it, and
    # the writes' and the conventions' tests run it for its exit code and streams.
    foreach(storeTest tst_cliCommands tst_cliWrites tst_cliConventions)
      add_executable(${storeTest} tests/cli/${storeTest}.cpp tests/cli/inProcessRun.cpp tests/cli/inProcessRun.h)
      target_link_libraries(${storeTest} PRIVATE drvTunerCliProgram testCore)
      add_dependencies(${storeTest} drvTunerCli)
      target_compile_definitions(${storeTest} PRIVATE CLI_PROGRAM="$<TARGET_FILE:drvTunerCli>")
      add_test(NAME ${storeTest} COMMAND ${storeTest})
      set_tests_properties(${storeTest} PROPERTIES TIMEOUT 120)
      drvtuner_in_c_locale(${storeTest})
    endforeach()
    # The history of saves on a machine store: list, show, restore, and what goes wrong.
    add_executable(tst_cliHistory tests/cli/tst_cliHistory.cpp)
    target_link_libraries(tst_cliHistory PRIVATE drvTunerCliProgram testCore)
    add_test(NAME tst_cliHistory COMMAND tst_cliHistory)
    set_tests_properties(tst_cliHistory PROPERTIES TIMEOUT 120)
    drvtuner_in_c_locale(tst_cliHistory)
  endif()
  target_sources(tst_cliProgram PRIVATE tests/cli/inProcessRun.cpp tests/cli/inProcessRun.h)
endif()
