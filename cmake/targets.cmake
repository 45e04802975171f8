# How libraries and programs are declared. Sources are found by folder, so a new file needs no edit here.

# A class that opens with PUMO_CLASS and is never registered fails the build here, in one line that names it, and
# before anything is compiled, rather than as an undefined ms_Rtti in the link of every program.
file(GLOB_RECURSE pumo_class_sources CONFIGURE_DEPENDS src/*.h src/*.cpp tools/*.h tools/*.cpp tests/*.h tests/*.cpp)
add_custom_command(
  OUTPUT registrations.stamp
  COMMAND "${CMAKE_COMMAND}" "-DSTAMP=${PROJECT_BINARY_DIR}/registrations.stamp" -P cmake/registrations.cmake
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  DEPENDS ${pumo_class_sources} cmake/registrations.cmake
  COMMENT "Looking for classes without their registration"
  VERBATIM)
add_custom_target(pumo_registrations DEPENDS registrations.stamp)

# A target that only owns a precompiled header, for others to reuse.
function(pumo_precompile name)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "")
  add_library(${name} OBJECT "${source}")
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(PUMO_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>)
pumo_precompile(pumo_pch ${PUMO_STANDARD_HEADERS})

# pumo_library(NAME FOLDER [ABOVE library...] [USES dependency...] [PCH target])
#
# Compiles FOLDER, less its main.cpp, as pumo_NAME; linking pumo::NAME brings it in with everything below it. These
# are object libraries because many classes are reached only by name, and an archive would let the linker drop them.
function(pumo_library name folder)
  cmake_parse_arguments(arg "" "PCH" "ABOVE;USES" ${ARGN})
  if(NOT arg_PCH)
    set(arg_PCH pumo_pch)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(pumo_${name} OBJECT ${sources})
  add_dependencies(pumo_${name} pumo_registrations)
  target_include_directories(pumo_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(pumo_${name} PUBLIC ${arg_USES})
  target_precompile_headers(pumo_${name} REUSE_FROM ${arg_PCH})

  list(TRANSFORM arg_ABOVE PREPEND "pumo::")
  add_library(pumo_${name}_whole INTERFACE)
  add_library(pumo::${name} ALIAS pumo_${name}_whole)
  target_link_libraries(pumo_${name}_whole INTERFACE $<TARGET_OBJECTS:pumo_${name}> ${arg_USES} ${arg_ABOVE})
  target_include_directories(pumo_${name}_whole INTERFACE "${PROJECT_SOURCE_DIR}/src")
  add_dependencies(pumo_${name}_whole pumo_${name})
endfunction()

# pumo_program(NAME MAIN_FILE LIBRARY)
function(pumo_program name main library)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE pumo::${library})
endfunction()
