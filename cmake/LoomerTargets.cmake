# Helpers that keep the per-folder CMake lists short.
#
# A layer's sources are gathered from its folders, so adding a file to a
# folder needs no edit of a shared list. CONFIGURE_DEPENDS makes the build
# notice new files.

# loomer_sources(<out-var> <folder>...): the .cpp files below the folders.
function(loomer_sources out)
  set(found)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND found ${files})
  endforeach()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# loomer_layer(<target> FOLDERS <folder>... [LINKS <target>...])
# An object library of one layer, compiled with the project's warnings and
# the repository root on the include path.
function(loomer_layer target)
  cmake_parse_arguments(L "" "" "FOLDERS;LINKS" ${ARGN})
  loomer_sources(srcs ${L_FOLDERS})
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} OBJECT ${srcs})
  target_compile_options(${target} PRIVATE ${LOOMER_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(L_LINKS)
    target_link_libraries(${target} PUBLIC ${L_LINKS})
  endif()
endfunction()

# loomer_test_suite(<name> FOLDER <folder> [LINKS <target>...])
# One GoogleTest program per test folder, from every .cpp below it (its
# subfolders mirror the source folders of the layer), with the shared test
# main; its cases are registered with CTest one by one.
function(loomer_test_suite name)
  cmake_parse_arguments(T "" "FOLDER" "LINKS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${T_FOLDER}/*.cpp)
  list(SORT srcs)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${LOOMER_WARNINGS} ${LOOMER_TEST_OPTIMIZATION})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE loomer-test-main ${T_LINKS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "LOOMER_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
