# Writes a C++ file that gives the hash of the sources of pumo-pack's steps: all of tools/pack but its checks, which
# judge what the steps made and keep nothing. A cached step that holds what it makes to rules while it makes it is kept
# under this hash, so that what an older pumo-pack let through is not taken for good by a newer one.
#
#   cmake -DOUT=FILE -P cmake/step_code.cmake

cmake_minimum_required(VERSION 3.25)

get_filename_component(top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(GLOB_RECURSE sources RELATIVE "${top}" "${top}/tools/pack/*.h" "${top}/tools/pack/*.cpp")
list(FILTER sources EXCLUDE REGEX "^tools/pack/checks/")
list(SORT sources)
set(listing "")
foreach(source IN LISTS sources)
  file(SHA1 "${top}/${source}" hash)
  string(APPEND listing "${source} ${hash}\n")
endforeach()
string(SHA1 hash "${listing}")

file(CONFIGURE OUTPUT "${OUT}" CONTENT "// Made by cmake/step_code.cmake.\nnamespace Pack {\nextern const char kStepCode[];\nconst char kStepCode[] = \"${hash}\";\n}  // namespace Pack\n")
