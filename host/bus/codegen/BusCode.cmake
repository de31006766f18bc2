# The interfaces whose code is generated from their XML file by generate.py: the service of
# each, the calls of its proxy, and the bases of fakes. org.drawvane.Host (served by QtDBus) and
# org.drawvane.EventSink (served by the wizard) are written by hand.
set(DVN_BUS_INTERFACES
  Application Documents Document Pages Page Styles Masters Master Window Shapes Shape Cell
  EventList Event)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(DVN_BUS_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generate.py)
set(DVN_BUS_XML)
foreach(name IN LISTS DVN_BUS_INTERFACES)
  list(APPEND DVN_BUS_XML ${CMAKE_CURRENT_LIST_DIR}/../xml/org.drawvane.${name}.xml)
endforeach()

# Writes the generated sources of `mode` (api or bus) into `out_dir`; `outputs` names the
# variable that receives their paths.
function(dvn_generate_bus_code mode out_dir outputs)
  if(mode STREQUAL "api")
    set(files ${out_dir}/Unimplemented.h ${out_dir}/Unimplemented.cpp)
  else()
    set(files ${out_dir}/Services.cpp)
    foreach(name IN LISTS DVN_BUS_INTERFACES)
      foreach(part Service.h Service.cpp Calls.h Calls.cpp)
        list(APPEND files ${out_dir}/${name}${part})
      endforeach()
    endforeach()
  endif()
  add_custom_command(
    OUTPUT ${files}
    COMMAND Python3::Interpreter ${DVN_BUS_GENERATOR} ${mode} ${out_dir} ${DVN_BUS_XML}
    DEPENDS ${DVN_BUS_GENERATOR} ${DVN_BUS_XML}
    COMMENT "Generating the ${mode} code of the bus contract"
    VERBATIM)
  set(${outputs} ${files} PARENT_SCOPE)
endfunction()
