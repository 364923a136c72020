# Runs the layer check on the small tree of tests/fixtures/layers and expects exactly its faults:
# upward includes and folders in no layer are reported; same-layer, downward and same-folder
# includes, the exempt tests/ and a build tree inside the source tree are not.
# cmake -DCHECKER=<CheckLayers.cmake> -DFIXTURE=<tree> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -P ${CHECKER}
                RESULT_VARIABLE result ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with upward includes:\n${output}")
endif()
string(REGEX MATCHALL "[^\n]+\n" reported "${output}")
list(FILTER reported EXCLUDE REGEX "^CMake Error|^  [0-9]+ include")
list(TRANSFORM reported STRIP)
set(expected
  "common/Values.cpp (shared) includes net/session/Session.h (services)"
  "game/screen/GameWindow.h (windows) includes client/scene/GameScene.h (client)"
  "nowhere/Thing.h, included by common/Values.cpp, is in no layer"
  "platform/audio/AudioOutput.cpp (platform) includes app/Settings.h (services)"
  "sandbox/ is in no layer"
  "tools/words/Words.cpp (tools) includes platform/audio/AudioOutput.h (platform)")
if(NOT reported STREQUAL expected)
  string(REPLACE ";" "\n" reported "${reported}")
  string(REPLACE ";" "\n" expected "${expected}")
  message(FATAL_ERROR "Reported:\n${reported}\n\nExpected:\n${expected}")
endif()
