# Language, warnings and sanitizers, and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every program sits beside the assets folder, which is where the game looks for it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
add_link_options(-pthread)

if(PUMO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PUMO_FUZZ)
  # Edges only. Tracing comparisons too would halve the speed of a frame, and the mutator knows the fields anyway.
  add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
  add_compile_options("-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tools/fuzz/ignorelist.txt")
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let the cache work with a precompiled header and across checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

find_program(MOLD mold)
if(MOLD)
  # Each segment starts a page. Otherwise mold 1.10 can put the thread-local data just short of one, in a page that is
  # never mapped, and now and then a link gives a program that the loader refuses.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
