# manja_pch(TARGET [HEADER...]): the headers most files include, precompiled for TARGET when
# MANJA_PCH is on and the compiler is clang (emscripten's included; see CMakeLists.txt), plus
# any given.
option(MANJA_PCH "Precompile the common standard and library headers (clang)" ON)
set(manja_pch_headers <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory>
    <optional> <string> <string_view> <unordered_map> <utility> <vector> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp> <fmt/format.h>)
function(manja_pch name)
  if(MANJA_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_precompile_headers(${name} PRIVATE ${manja_pch_headers} ${ARGN})
  endif()
endfunction()
