# Fails for a class that opens with PUMO_CLASS and has no PUMO_REGISTER, PUMO_REGISTER_PERSISTENT or
# PUMO_REGISTER_RECORD anywhere, naming the class and the line. The linker would only say that its ms_Rtti is undefined,
# once for every program.
#
#   cmake -DSTAMP=FILE -P cmake/registrations.cmake   (from the top of the source tree)

cmake_minimum_required(VERSION 3.25)

set(folders src tools tests)
set(declared "")
set(registered "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources "${folder}/*.h" "${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "PUMO_(CLASS|REGISTER[A-Z_]*)\\(")
    foreach(line IN LISTS lines)
      if(line MATCHES "#define")
        continue()
      elseif(line MATCHES "PUMO_CLASS\\(([A-Za-z_0-9]+)")
        list(APPEND declared "${CMAKE_MATCH_1}")
        set(file_of_${CMAKE_MATCH_1} "${source}")
      elseif(line MATCHES "PUMO_REGISTER[A-Z_]*\\(([A-Za-z_0-9:]+)")
        # A namespace may stand before the name.
        string(REGEX REPLACE ".*::" "" name "${CMAKE_MATCH_1}")
        list(APPEND registered "${name}")
      endif()
    endforeach()
  endforeach()
endforeach()

set(missing FALSE)
foreach(name IN LISTS declared)
  if(NOT name IN_LIST registered)
    set(source "${file_of_${name}}")
    file(READ "${source}" text)
    string(FIND "${text}" "PUMO_CLASS(${name}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks line)
    math(EXPR line "${line} + 1")
    message("${source}:${line}: error: ${name} opens with PUMO_CLASS but is never registered: "
            "add PUMO_REGISTER(${name}) to its source file")
    set(missing TRUE)
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "classes without their registration")
endif()
file(TOUCH "${STAMP}")
