# relivo_include_root(<name> <entry>=<path> ...) makes a folder in the build tree that holds links to
# exactly the named entries and sets RELIVO_INCLUDE_ROOT to it. A target whose include root is such a
# folder reaches only those entries, so a layer cannot include what lies above it even by accident.
function(relivo_include_root name)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(entry IN LISTS ARGN)
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 link)
    list(GET parts 1 path)
    file(CREATE_LINK ${path} ${root}/${link} SYMBOLIC)
  endforeach()
  set(RELIVO_INCLUDE_ROOT ${root} PARENT_SCOPE)
endfunction()
