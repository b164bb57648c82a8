# Compiler and linker settings shared by every target.
# Floats stay floats: no contraction into fused multiply-adds and no fast-math, so that a seeded
# play gives the same hash on every machine.
add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra -Wno-unused-parameter)
# GCC 12 reports std::string copies as overlapping memcpy at -O2 (a known false positive).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict)
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
  add_link_options(-fuse-ld=mold)
endif()
# Every test and benchmark program carries the whole game's debug information; compressed, a
# build tree takes a third of the disk.
add_link_options(-Wl,--compress-debug-sections=zlib)

if(POMVALE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Adds a library for one layer; its folders add their sources with target_sources.
# Programs link `<name>_whole`, which takes every object file of the archive: component classes
# register themselves from files that nothing else references, and a plain static link would
# drop them. Layers and programs alike link a layer through `<name>_whole` (CMake refuses one
# archive linked both ways).
function(pomvale_layer name)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  add_library(${name}_whole INTERFACE)
  target_link_libraries(${name}_whole INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt, in name order. A layer or
# feature folder lists its own sources with target_sources, so that two features never edit one file.
function(pomvale_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# True when some sub-folder of the current folder has a CMakeLists.txt.
function(pomvale_has_subfolders out)
  file(GLOB found ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  if(found)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()
