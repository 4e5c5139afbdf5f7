# The programs' texts in other languages. translations/drvTuner_LANG.ts holds a language's texts;
# lupdate refreshes them from the sources (cmake --build build --target update_translations), and
# lrelease builds them into the core, so that the panel and drvTunerCli both carry them.

set(translationFiles translations/drvTuner_de.ts)

# Every source whose texts reach the user: the core (model/ whole), the panel and the command line.
get_target_property(panelSources drvTunerPanel SOURCES)
get_target_property(commandLineSources drvTunerCliProgram SOURCES)
set(translatedSources ${coreSources} ${panelSources} ${commandLineSources} app/main.cpp cli/main.cpp)
list(FILTER translatedSources EXCLUDE REGEX "^machine/windows/")
list(REMOVE_DUPLICATES translatedSources)

# The same sources, one path a line, for the check that the translation files are complete
# (tests/translations).
list(TRANSFORM translatedSources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE translatedSourcePaths)
list(JOIN translatedSourcePaths "\n" translatedSourceLines)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/translatedSources.txt CONTENT "${translatedSourceLines}\n")

# Without source locations, so that a change of code moves no line of the translation files.
set(lupdateOptions -locations none -no-ui-lines)
qt_add_translations(drvTunerCore
  TS_FILES ${translationFiles}
  SOURCES ${translatedSources}
  INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}
  RESOURCE_PREFIX /translations
  LUPDATE_OPTIONS ${lupdateOptions})
