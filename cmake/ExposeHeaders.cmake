# Each library's headers are reached as "<component>/<file>.h" through an include root of its
# own in the build tree, which holds a link to that component's folder and nothing else. A
# target therefore sees the headers of the libraries it links to and no others, so the build
# itself refuses an include against the direction of the dependencies.
function(menumaker_expose_headers target component)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${component} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${component} ${root}/${component} SYMBOLIC
       COPY_ON_ERROR)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
