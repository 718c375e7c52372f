# Each library's headers are reached as "<component>/<file>.h" through an include root of its
# own in the build tree, which holds a link to that component's folder and nothing else. A
# target therefore sees the headers of the libraries it links to and no others, so the build
# itself refuses an include against the direction of the dependencies.
function(menumaker_expose_headers target component)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  # A link left where a folder now belongs (a component moved deeper) goes first; removing a
  # link leaves what it points to alone.
  get_filename_component(parent ${root}/${component} DIRECTORY)
  set(path ${parent})
  while(NOT path STREQUAL root AND NOT path STREQUAL PROJECT_BINARY_DIR)
    if(IS_SYMLINK ${path})
      file(REMOVE ${path})
    endif()
    get_filename_component(path ${path} DIRECTORY)
  endwhile()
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
