# One library per layer, made of every source under the layer's folder.
# Includes are rooted at the repository: #include "engine/util/log.h".
#
# The layers are shared libraries beside the program (build/bin): the 150-odd
# test programs then each hold only their own code, instead of a copy of
# every layer, which made linking most of the build's time and its folder
# tens of gigabytes. A fuzz build keeps static ones, fully instrumented.
#
# Most of a source's compile time goes to the standard headers it includes;
# each library parses the common ones once, into a precompiled header.
set(quillfen_std_headers <algorithm> <atomic> <cmath> <cstdint> <cstring> <functional> <map>
                         <memory> <mutex> <string> <unordered_map> <vector>)
function(quillfen_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  if(NOT sources)
    # A layer with no sources yet still links as an empty library.
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  if(FUZZ)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} PRIVATE ${quillfen_std_headers})
endfunction()
