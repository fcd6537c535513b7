# cmake -DTEMPLATE=IN -DOUTPUT=OUT -DPREFIX=VERSION -DFILES=A;B;... -P stamp_version.cmake
# Writes the page's worker with the build's version: the project's version and a digest of the
# page's files, so that any change to them gives the worker a cache of its own.
set(digests "")
foreach(file ${FILES})
  file(SHA256 ${file} digest)
  string(APPEND digests "${digest}\n")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 16 digest)
set(DARV_PAGE_VERSION "${PREFIX}-${digest}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
