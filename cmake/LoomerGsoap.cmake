# The gSOAP pipeline: document bindings are generated at build time from our
# own interface headers; nothing generated is committed.
#
# loomer_gsoap_binding(<target> HEADER <interface header> NAMESPACE <C++ namespace>
#                      [DEPENDS <fragment>...] [SCHEMA])
# runs soapcpp2 -L -x -C -q<namespace> on the header and builds the generated
# source into an object library <target>. Its consumers include "<NS>H.h".
# The generated code then goes through the mends the namespace takes
# (schema/patches/table.py; see schema/README.md), which give it what
# soapcpp2 cannot be told in a header. A mend that cannot mend every place
# the class list gives it fails the build; what was applied is written to
# <NS>.mends beside the generated code and compared with
# schema/patches/mends.txt by the schema-mends test.

find_program(SOAPCPP2 soapcpp2 REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(LOOMER_GSOAP_MEND ${PROJECT_SOURCE_DIR}/schema/patches/mend.py)
file(GLOB LOOMER_GSOAP_MENDS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/schema/patches/*.py)
set(LOOMER_GSOAP_IMPORT /usr/share/gsoap/import)

function(loomer_gsoap_binding target)
  cmake_parse_arguments(G "SCHEMA" "HEADER;NAMESPACE" "DEPENDS" ${ARGN})
  get_filename_component(header ${G_HEADER} ABSOLUTE)
  get_filename_component(header_dir ${header} DIRECTORY)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/gsoap/${G_NAMESPACE})
  set(generated ${out}/${G_NAMESPACE}C.cpp ${out}/${G_NAMESPACE}H.h ${out}/${G_NAMESPACE}Stub.h
                ${out}/${G_NAMESPACE}.mends)
  # SCHEMA: soapcpp2 writes the XML Schema of the binding too (ov.xsd), the
  # one the tests grow their rich documents from.
  set(no_schema -w)
  if(G_SCHEMA)
    set(no_schema)
    list(APPEND generated ${out}/ov.xsd)
  endif()
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${SOAPCPP2} -L -x -C ${no_schema} -q${G_NAMESPACE} -d${out}
            -I${header_dir} -I${PROJECT_SOURCE_DIR}/schema -I${LOOMER_GSOAP_IMPORT} ${header}
    COMMAND ${Python3_EXECUTABLE} ${LOOMER_GSOAP_MEND} ${G_NAMESPACE} ${out}
    DEPENDS ${header} ${G_DEPENDS} ${LOOMER_GSOAP_MENDS}
    COMMENT "soapcpp2 ${G_NAMESPACE}"
    VERBATIM)
  add_library(${target} OBJECT ${out}/${G_NAMESPACE}C.cpp)
  target_include_directories(${target} PUBLIC ${out})
  target_compile_definitions(${target} PRIVATE WITH_NOGLOBAL)
  # Generated code is not ours to warn about.
  target_compile_options(${target} PRIVATE -w ${LOOMER_GENERATED_OPTIMIZATION})
  target_link_libraries(${target} PUBLIC loomer-gsoap-runtime)
  set_property(GLOBAL APPEND PROPERTY LOOMER_GSOAP_APPLIED ${out}/${G_NAMESPACE}.mends)
endfunction()

# loomer_gsoap_mends_test(): the test that compares the mends every binding
# declared so far had applied with the checked-in summary. Called once, after
# the last binding.
function(loomer_gsoap_mends_test)
  get_property(applied GLOBAL PROPERTY LOOMER_GSOAP_APPLIED)
  add_test(NAME schema-mends
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/schema/patches/summary.py
                   ${PROJECT_SOURCE_DIR}/schema/patches/mends.txt ${applied})
endfunction()

# The gSOAP runtime as every binding and the context helpers use it.
add_library(loomer-gsoap-runtime INTERFACE)
target_link_libraries(loomer-gsoap-runtime INTERFACE PkgConfig::GSOAP)

# loomer_document_binding(<target> HEADER ... NAMESPACE ... [DEPENDS ...])
# A binding that belongs to the designer library: generated like any other,
# with its XML Schema (ov.xsd beside the generated code), and linked into
# LoomerLib.
function(loomer_document_binding target)
  loomer_gsoap_binding(${target} SCHEMA ${ARGN})
  set_property(GLOBAL APPEND PROPERTY LOOMER_DOCUMENT_BINDINGS ${target})
endfunction()
