# Every source folder is one static library of the same name: all .cpp and .h files in it.
# quibblix_library(<folder> <alias> LIBS <libraries it links>)
function(quibblix_library folder alias)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  string(REPLACE "/" "_" target "quibblix_${folder}")
  file(GLOB sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  add_library(${target} STATIC ${sources})
  add_library(${alias} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  # Four files compile as one: most of a file's compile time is the Qt headers it parses, which
  # the four then parse once. Names at file scope or in a file's anonymous namespace must
  # therefore differ between the files of a folder.
  set_target_properties(${target} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON
                        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
endfunction()

# Makes <target> the backing library of the QML module <uri>: its C++ types marked QML_ELEMENT are
# registered and described in a generated qmltypes file, which the QML compiler and qmllint read,
# and its QML files are compiled ahead of time. Modules lie under one import folder of the build
# (qml/Quibblix/Ui, ...), the same layout as their resources (qrc:/qml/...), unless a module keeps
# the resource paths of its folder (RESOURCE_PREFIX /, OUTPUT_DIRECTORY of its own).
# The registration runs from a static object in an object file of a static library that nothing
# refers to: every program that links the module is told to link it all the same.
# quibblix_qml_module(<target> URI <uri> [METATYPES_OF <library>] [RESOURCE_PREFIX <prefix>]
#                     [OUTPUT_DIRECTORY <folder>] [QML_FILES ...] [DEPENDENCIES ...])
# METATYPES_OF registers the types of another library (one that links QtCore only) in this one.
function(quibblix_qml_module target)
  cmake_parse_arguments(ARG "" "URI;METATYPES_OF;RESOURCE_PREFIX;OUTPUT_DIRECTORY" "QML_FILES;DEPENDENCIES" ${ARGN})
  string(REPLACE "." "/" module_path ${ARG_URI})
  if(NOT ARG_RESOURCE_PREFIX)
    set(ARG_RESOURCE_PREFIX /qml)
  endif()
  if(NOT ARG_OUTPUT_DIRECTORY)
    set(ARG_OUTPUT_DIRECTORY ${QUIBBLIX_QML_IMPORT_DIR}/${module_path})
  endif()
  # The qmltypes come from moc's description of the types (none for a module of QML files only).
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  if(ARG_METATYPES_OF)
    qt6_extract_metatypes(${ARG_METATYPES_OF})
    get_target_property(metatypes ${ARG_METATYPES_OF} INTERFACE_QT_META_TYPES_BUILD_FILE)
    set_target_properties(${target} PROPERTIES INTERFACE_QT_META_TYPES_BUILD_FILE ${metatypes})
    target_link_libraries(${target} PUBLIC ${ARG_METATYPES_OF})
  endif()
  set(qml_files "")
  if(ARG_QML_FILES)
    set(qml_files QML_FILES ${ARG_QML_FILES})
  endif()
  set(dependencies "")
  if(ARG_DEPENDENCIES)
    set(dependencies DEPENDENCIES ${ARG_DEPENDENCIES})
  endif()
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX ${ARG_RESOURCE_PREFIX}
    OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY}
    NO_PLUGIN
    ${dependencies}
    ${qml_files})
  # The registration function, void qml_register_types_<uri with underscores>(), by its C++ name.
  string(REPLACE "." "_" registration qml_register_types_${ARG_URI})
  string(LENGTH ${registration} length)
  target_link_options(${target} INTERFACE "LINKER:--undefined=_Z${length}${registration}v")
  # qmllint checks the files where the build puts them, beside the module's qmldir (source|copy).
  foreach(file ${ARG_QML_FILES})
    get_source_file_property(alias ${file} QT_RESOURCE_ALIAS)
    if(NOT alias)
      set(alias ${file})
    endif()
    set_property(GLOBAL APPEND PROPERTY QUIBBLIX_QML_MODULE_FILES
                 "${CMAKE_CURRENT_SOURCE_DIR}/${file}|${ARG_OUTPUT_DIRECTORY}/${alias}")
  endforeach()
endfunction()

# A window's folder: its library (quibblix_library), registered as the QML module <uri> of its
# controllers, and its views compiled ahead of time into a module named after the folder, which
# keeps their resource paths (windows/wheel: qrc:/windows/wheel/LuckyWheelWindow.qml).
# quibblix_window_library(<folder> <alias> URI <uri> LIBS <libraries it links>
#                          [QML_DEPENDENCIES <modules besides Quibblix.Ui>] [ICONS <globs of pictures>])
function(quibblix_window_library folder alias)
  cmake_parse_arguments(ARG "" "URI" "LIBS;QML_DEPENDENCIES;ICONS" ${ARGN})
  quibblix_library(${folder} ${alias} LIBS ${ARG_LIBS})
  string(REPLACE "/" "_" target "quibblix_${folder}")
  string(REPLACE "/" "." views_uri "${folder}")
  quibblix_qml_module(${target} URI ${ARG_URI} DEPENDENCIES Quibblix.Ui ${ARG_QML_DEPENDENCIES})
  file(GLOB views RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qml)
  qt_add_library(${target}_views STATIC)
  set_target_properties(${target}_views PROPERTIES POSITION_INDEPENDENT_CODE ON)
  quibblix_qml_module(${target}_views URI ${views_uri} RESOURCE_PREFIX / OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${folder}
                      QML_FILES ${views} DEPENDENCIES ${ARG_URI})
  if(ARG_ICONS)
    list(TRANSFORM ARG_ICONS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    file(GLOB icons RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${ARG_ICONS})
    qt_add_resources(${target}_views ${target}_icons PREFIX /${folder} FILES ${icons})
  endif()
  target_link_libraries(${target} PUBLIC ${target}_views)
endfunction()
