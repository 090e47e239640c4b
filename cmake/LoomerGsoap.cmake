# The gSOAP pipeline: document bindings are generated at build time from our
# own interface headers; nothing generated is committed.
#
# loomer_gsoap_binding(<target> HEADER <interface header> NAMESPACE <C++ namespace>
#                      [DEPENDS <fragment>...] [PATCH <script>])
# runs soapcpp2 -L -x -C -q<namespace> on the header and builds the generated
# source into an object library <target>. Its consumers include "<NS>H.h".
# Every binding then goes through schema/patches/conventions.py, which gives
# the generated code the conventions soapcpp2 cannot express in a header.
# A PATCH script, when given, is run after it on the generated source and
# header (<NS>C.cpp <NS>Stub.h); it must fail when the text it mends is not
# found.

find_program(SOAPCPP2 soapcpp2 REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(LOOMER_GSOAP_CONVENTIONS ${PROJECT_SOURCE_DIR}/schema/patches/conventions.py)
set(LOOMER_GSOAP_IMPORT /usr/share/gsoap/import)

function(loomer_gsoap_binding target)
  cmake_parse_arguments(G "" "HEADER;NAMESPACE;PATCH" "DEPENDS" ${ARGN})
  get_filename_component(header ${G_HEADER} ABSOLUTE)
  get_filename_component(header_dir ${header} DIRECTORY)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/gsoap/${G_NAMESPACE})
  set(generated ${out}/${G_NAMESPACE}C.cpp ${out}/${G_NAMESPACE}H.h ${out}/${G_NAMESPACE}Stub.h)
  set(commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${SOAPCPP2} -L -x -C -w -q${G_NAMESPACE} -d${out}
            -I${header_dir} -I${PROJECT_SOURCE_DIR}/schema -I${LOOMER_GSOAP_IMPORT} ${header}
    COMMAND ${Python3_EXECUTABLE} ${LOOMER_GSOAP_CONVENTIONS} ${out}/${G_NAMESPACE}C.cpp ${out}/${G_NAMESPACE}Stub.h)
  set(patch_dep ${LOOMER_GSOAP_CONVENTIONS})
  if(G_PATCH)
    get_filename_component(patch ${G_PATCH} ABSOLUTE)
    list(APPEND commands COMMAND ${patch} ${out}/${G_NAMESPACE}C.cpp ${out}/${G_NAMESPACE}Stub.h)
    list(APPEND patch_dep ${patch})
  endif()
  add_custom_command(
    OUTPUT ${generated}
    ${commands}
    DEPENDS ${header} ${G_DEPENDS} ${patch_dep}
    COMMENT "soapcpp2 ${G_NAMESPACE}"
    VERBATIM)
  add_library(${target} OBJECT ${out}/${G_NAMESPACE}C.cpp)
  target_include_directories(${target} PUBLIC ${out})
  target_compile_definitions(${target} PRIVATE WITH_NOGLOBAL)
  # Generated code is not ours to warn about.
  target_compile_options(${target} PRIVATE -w)
  target_link_libraries(${target} PUBLIC loomer-gsoap-runtime)
endfunction()

# The gSOAP runtime as every binding and the context helpers use it.
add_library(loomer-gsoap-runtime INTERFACE)
target_link_libraries(loomer-gsoap-runtime INTERFACE PkgConfig::GSOAP)

# loomer_document_binding(<target> HEADER ... NAMESPACE ... [DEPENDS ...] [PATCH ...])
# A binding that belongs to the designer library: generated like any other
# and linked into LoomerLib.
function(loomer_document_binding target)
  loomer_gsoap_binding(${target} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY LOOMER_DOCUMENT_BINDINGS ${target})
endfunction()
