# Turns Debian's Hershey font files into data compiled into the programs, so
# that no font file is read at run time. Each font text starts with the line
# "ZBRFONT <number> <name>" that tells the renderer which font it is, followed
# by the glyph records of the .jhf file as they are.
set(ZBR_HERSHEY_DIR "/usr/share/hershey-fonts" CACHE PATH "Folder of the Hershey .jhf files")
set(ZBR_FONT_DATA_SOURCE "${CMAKE_BINARY_DIR}/generated/builtin_fonts.cpp")

set(_zbr_fonts "Triplex:rowmant:1" "Small:rowmans:2" "SansSerif:futural:3" "Gothic:gothiceng:4")
set(_zbr_out "// Generated from the Hershey fonts; do not edit.\n#include \"screen/builtin_data.h\"\n\n")
foreach(_pair IN LISTS _zbr_fonts)
  string(REPLACE ":" ";" _parts "${_pair}")
  list(GET _parts 0 _name)
  list(GET _parts 1 _file)
  list(GET _parts 2 _number)
  set(_path "${ZBR_HERSHEY_DIR}/${_file}.jhf")
  if(NOT EXISTS "${_path}")
    message(FATAL_ERROR "Missing ${_path}: install Debian's hershey-fonts-data package.")
  endif()
  file(READ "${_path}" _text)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_path}")
  string(APPEND _zbr_out "const std::string_view kBuiltIn${_name}Font = R\"JHF(ZBRFONT ${_number} ${_name}\n${_text})JHF\";\n")
endforeach()
file(WRITE "${ZBR_FONT_DATA_SOURCE}.tmp" "${_zbr_out}")
file(COPY_FILE "${ZBR_FONT_DATA_SOURCE}.tmp" "${ZBR_FONT_DATA_SOURCE}" ONLY_IF_DIFFERENT)
