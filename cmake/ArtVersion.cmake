# cmake -DART_DIR=... -DOUT=... -P ArtVersion.cmake: writes a header naming the art's version, a
# digest of every source of the painting code, so painted pictures kept on disk never outlive the
# code that painted them. The header is rewritten only when the digest changes.
file(GLOB files "${ART_DIR}/*.cpp" "${ART_DIR}/*.h")
list(SORT files)
set(all "")
foreach(file ${files})
  file(SHA256 "${file}" digest)
  string(APPEND all "${digest}")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING "${version}" 0 16 version)
file(CONFIGURE OUTPUT "${OUT}" CONTENT "#pragma once
// Made by the build (cmake/ArtVersion.cmake): a digest of the art's sources.
#define CARMERGE_ART_VERSION \"${version}\"
")
