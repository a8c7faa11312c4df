# Compiler settings shared by every target of the project.
add_library(carmerge_options INTERFACE)
target_compile_options(carmerge_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CARMERGE_WERROR)
  target_compile_options(carmerge_options INTERFACE -Werror)
endif()
target_compile_definitions(carmerge_options INTERFACE OPENSSL_API_COMPAT=30000 OPENSSL_NO_DEPRECATED)
# Every build but a Release one is a development build (keys for the test tools).
target_compile_definitions(carmerge_options INTERFACE $<$<NOT:$<CONFIG:Release>>:CARMERGE_DEVELOPMENT_BUILD>)
if(CARMERGE_SANITIZE)
  target_compile_options(carmerge_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(carmerge_options INTERFACE -fsanitize=address,undefined)
endif()
if(CARMERGE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CARMERGE_FUZZ needs clang (CXX=clang++-14); libFuzzer is part of clang")
  endif()
  # Coverage feedback from every library the fuzz targets reach.
  target_compile_options(carmerge_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# carmerge_layer(NAME DIR DEPS...): one static library per layer, built from every source in DIR.
function(carmerge_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  carmerge_nonempty(sources ${name})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC carmerge_options ${ARGN})
endfunction()

# A layer that has no sources yet still builds, so the layout can exist before its code.
function(carmerge_nonempty var name)
  if(NOT ${var})
    set(stub "${PROJECT_BINARY_DIR}/stubs/${name}_empty.cpp")
    file(WRITE "${stub}" "// ${name} has no sources yet\n")
    set(${var} "${stub}" PARENT_SCOPE)
  endif()
endfunction()
