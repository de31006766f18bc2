# Install rules: every program built under apps/ with its desktop entry, manual page and icon when
# it has them, every help book, the samples, the MIME types, the AppStream data and completion.
set(DVN_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# "stackwell" -> "org.drawvane.Stackwell", the name of its desktop entry, icon and metainfo.
function(dvn_desktop_id program out)
  string(SUBSTRING ${program} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${program} 1 -1 rest)
  set(${out} org.drawvane.${first}${rest} PARENT_SCOPE)
endfunction()

# Manual pages are installed compressed, as Debian does; `out` names the compressed page.
function(dvn_compress_manual manual out)
  get_filename_component(name ${manual} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/man/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9nc '${manual}' > '${compressed}'"
    DEPENDS ${manual}
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY DVN_MANUALS ${compressed})
  set(${out} ${compressed} PARENT_SCOPE)
endfunction()

function(dvn_install_program program)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  dvn_desktop_id(${program} id)
  set(desktop ${DVN_PACKAGING_DIR}/desktop/${id}.desktop)
  if(EXISTS ${desktop})
    install(FILES ${desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  endif()
  set(icon ${DVN_PACKAGING_DIR}/icons/${id}.svg)
  if(EXISTS ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  endif()
  set(metainfo ${DVN_PACKAGING_DIR}/metainfo/${id}.metainfo.xml)
  if(EXISTS ${metainfo})
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  endif()
  set(manual ${DVN_PACKAGING_DIR}/man/${program}.1)
  if(EXISTS ${manual})
    dvn_compress_manual(${manual} compressed)
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  set(completion ${DVN_PACKAGING_DIR}/completion/${program})
  if(EXISTS ${completion})
    install(FILES ${completion} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  endif()
endfunction()

# The executables defined in the folders under apps/.
function(dvn_programs out)
  set(programs)
  get_property(folders DIRECTORY ${PROJECT_SOURCE_DIR}/apps PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        list(APPEND programs ${target})
      endif()
    endforeach()
  endforeach()
  set(${out} ${programs} PARENT_SCOPE)
endfunction()

dvn_programs(DVN_PROGRAMS)
foreach(program IN LISTS DVN_PROGRAMS)
  dvn_install_program(${program})
endforeach()
get_property(manuals GLOBAL PROPERTY DVN_MANUALS)
add_custom_target(dvn_manuals ALL DEPENDS ${manuals})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help ${PROJECT_SOURCE_DIR}/resources/samples
        DESTINATION ${DVN_DATA_INSTALL_DIR})
install(PROGRAMS ${PROJECT_SOURCE_DIR}/resources/scripting/stretch-stack.sh
        DESTINATION ${DVN_DATA_INSTALL_DIR}/examples)
install(FILES ${DVN_PACKAGING_DIR}/mime/drawvane.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
