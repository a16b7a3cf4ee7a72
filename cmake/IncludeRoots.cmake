# Each library folder's headers are reached through an include root of its
# own, so that a library sees its own headers and those of the libraries it
# links, and nothing else: an include of a folder above it does not compile.
#
#   orvalen_include_root(<target> <folder>)
#
# gives <target> the PUBLIC (for an interface library, INTERFACE) include
# path ${CMAKE_BINARY_DIR}/include-roots/<folder>, which holds one symbolic
# link, <folder>, to the source folder; <folder> may be a room of a folder,
# such as ui/window. Includes keep
# their usual spelling, "<folder>/<header>.h". The links are made when CMake
# configures.
function(orvalen_include_root target folder)
  if(NOT IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${folder}")
    message(FATAL_ERROR "orvalen_include_root: no folder ${folder} in the sources")
  endif()
  set(root "${CMAKE_BINARY_DIR}/include-roots/${folder}")
  set(link "${root}/${folder}")
  set(current "")
  if(IS_SYMLINK "${link}")
    file(READ_SYMLINK "${link}" current)
  endif()
  if(NOT current STREQUAL "${PROJECT_SOURCE_DIR}/${folder}")
    file(REMOVE "${link}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
