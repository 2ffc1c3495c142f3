# qpdf 11's JSON.hh defaults, inside class JSON, the virtual destructor of a class that holds a
# std::vector<JSON>. In C++20 that vector's destructor is constexpr, and clang 14 defines the
# defaulted destructor at once, while JSON is still incomplete, and stops. For clang 14 the build
# reads ahead of the installed header a copy that only declares that destructor: libqpdf, which
# alone makes such objects, defines it.
if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15))
  return()
endif()

find_file(VLMX_QPDF_JSON_HEADER qpdf/JSON.hh HINTS ${QPDF_INCLUDE_DIRS} REQUIRED)
file(READ "${VLMX_QPDF_JSON_HEADER}" _vlmx_json)
string(REPLACE "virtual ~JSON_array() = default;" "virtual ~JSON_array();" _vlmx_json_declared "${_vlmx_json}")
if(_vlmx_json_declared STREQUAL _vlmx_json)
  message(FATAL_ERROR "${VLMX_QPDF_JSON_HEADER} has changed: see cmake/VlmxQpdfForClang14.cmake")
endif()
set(_vlmx_qpdf_overlay "${CMAKE_BINARY_DIR}/qpdf-for-clang14")
set(_vlmx_overlay_header "${_vlmx_qpdf_overlay}/qpdf/JSON.hh")
set(_vlmx_overlay_before "")
if(EXISTS "${_vlmx_overlay_header}")
  file(READ "${_vlmx_overlay_header}" _vlmx_overlay_before)
endif()
if(NOT _vlmx_overlay_before STREQUAL _vlmx_json_declared)
  file(WRITE "${_vlmx_overlay_header}" "${_vlmx_json_declared}")
endif()
target_include_directories(PkgConfig::QPDF SYSTEM BEFORE INTERFACE "${_vlmx_qpdf_overlay}")
