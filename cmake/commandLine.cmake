# The command line drvTunerCli, on the core only, so that it runs without a display.

add_library(drvTunerCliProgram STATIC
  app/cli/cliOptions.cpp app/cli/cliOptions.h
  app/cli/cliProgram.cpp app/cli/cliProgram.h
  app/cli/checkCommand.cpp app/cli/checkCommand.h
  app/cli/computerList.cpp app/cli/computerList.h
  app/cli/countedText.cpp app/cli/countedText.h
  app/cli/commandStart.cpp app/cli/commandStart.h
  app/cli/computerRunner.cpp app/cli/computerRunner.h
  app/cli/exitCode.h
  app/cli/changeCommands.cpp app/cli/changeCommands.h
  app/cli/cliSession.cpp app/cli/cliSession.h
  app/cli/exportCommand.cpp app/cli/exportCommand.h
  app/cli/fleetCommand.cpp app/cli/fleetCommand.h
  app/cli/generateCommand.cpp app/cli/generateCommand.h
  app/cli/inputFile.cpp app/cli/inputFile.h
  app/cli/nearestNames.cpp app/cli/nearestNames.h
  app/cli/historyCommand.cpp app/cli/historyCommand.h
  app/cli/outputFile.cpp app/cli/outputFile.h
  app/cli/pageChoice.cpp app/cli/pageChoice.h
  app/cli/profileFile.cpp app/cli/profileFile.h
  app/cli/readCommands.cpp app/cli/readCommands.h
  app/cli/sessionSave.cpp app/cli/sessionSave.h
  app/cli/settingInput.cpp app/cli/settingInput.h
  app/cli/settingLookup.cpp app/cli/settingLookup.h
  app/cli/settingReport.cpp app/cli/settingReport.h
  app/cli/textTable.cpp app/cli/textTable.h)
if(NOT WIN32)
  # The store commands set up the substitute machine store, which only the Linux build has.
  target_sources(drvTunerCliProgram PRIVATE app/cli/storeCommand.cpp app/cli/storeCommand.h)
endif()
target_link_libraries(drvTunerCliProgram PUBLIC drvTunerCore)
# --version shows the project's version.
target_compile_definitions(drvTunerCliProgram PRIVATE DRVTUNER_VERSION="${PROJECT_VERSION}")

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
    endforeach()
    # The history of saves on a machine store: list, show, restore, and what goes wrong.
    add_executable(tst_cliHistory tests/cli/tst_cliHistory.cpp)
    target_link_libraries(tst_cliHistory PRIVATE drvTunerCliProgram testCore)
    add_test(NAME tst_cliHistory COMMAND tst_cliHistory)
    set_tests_properties(tst_cliHistory PROPERTIES TIMEOUT 120)
  endif()
  target_sources(tst_cliProgram PRIVATE tests/cli/inProcessRun.cpp tests/cli/inProcessRun.h)
  # The goldenFile helper compares and diffs byte for byte without widgets.
  target_sources(tst_registryFileWriter PRIVATE tests/common/goldenFile.cpp)
  target_include_directories(tst_registryFileWriter PRIVATE tests/common)
endif()
