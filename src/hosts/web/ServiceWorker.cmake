# Writes the service worker from its template: the build is named by a
# digest of the site's files, so that any change to any of them gives the
# cache a new name.
#   cmake -DTEMPLATE=sw.js.in -DOUTPUT=site/sw.js -DSITE=site -DFILES="a;b;c" -P ServiceWorker.cmake
set(_digests "")
set(ZBR_FILES "'./'")
foreach(_file IN LISTS FILES)
  file(SHA256 "${SITE}/${_file}" _digest)
  string(APPEND _digests "${_file} ${_digest}\n")
  # index.html is the page, kept as './'.
  if(NOT _file STREQUAL "index.html")
    string(APPEND ZBR_FILES ", '${_file}'")
  endif()
endforeach()
string(SHA256 ZBR_BUILD "${_digests}")
string(SUBSTRING "${ZBR_BUILD}" 0 16 ZBR_BUILD)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
