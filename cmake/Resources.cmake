# Compiles files into the binaries that link a target, as uncompressed resources, so that the
# programs read them in place without unpacking. Each file is reached as ":/<alias>".
#   embed_resources(TARGET name FILES <path> <alias> [<path> <alias> ...])
# The generated source is compiled in a target of its own, `name`, the one that sees the
# toolkit: the target's own sources and those of the programs get none of its include folders.
# Its objects go straight into every executable that links TARGET (or into TARGET when it is an
# executable), never into a static library, where no reference would keep them.
function(embed_resources target name)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(paths)
  list(LENGTH ARG_FILES count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET ARG_FILES ${i} path)
    list(GET ARG_FILES ${j} alias)
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${path} is missing; scripts/install-deps installs what the build needs")
    endif()
    set_source_files_properties(${path} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    list(APPEND paths ${path})
  endforeach()
  add_library(${name} OBJECT)
  qt_add_resources(${name} ${name} PREFIX / FILES ${paths} OPTIONS --no-compress)
  target_link_libraries(${name} PRIVATE Qt6::Core)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_libraries(${target} PRIVATE ${name})
  else()
    target_sources(${target} INTERFACE
      "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>")
    target_link_libraries(${target} INTERFACE "$<LINK_ONLY:Qt6::Core>")
  endif()
endfunction()
