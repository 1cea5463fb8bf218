# Headers that nearly every source needs and that never change.
set(QUIBBET_COMMON_HEADERS
    <algorithm> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# quibbet_sources(<variable> <folder>...): every source file below the folders.
function(quibbet_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# quibbet_layer(<folder> [<subfolder>...]): the library quibbet_<folder>, of the sources below that folder,
# but for those of the subfolders.
function(quibbet_layer folder)
  quibbet_sources(sources ${folder})
  foreach(subfolder ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/${folder}/${subfolder}/[^/]*$")
  endforeach()
  add_library(quibbet_${folder} STATIC ${sources})
  target_include_directories(quibbet_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(quibbet_${folder} PRIVATE ${QUIBBET_COMMON_HEADERS})
endfunction()

# quibbet_program(<name> <folder> <library>...): an installed program, of the sources below the folder.
function(quibbet_program name folder)
  quibbet_sources(sources ${folder})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  install(TARGETS ${name} DESTINATION bin)
endfunction()
