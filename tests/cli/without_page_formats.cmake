# The tool copied to a folder without its page-format module: text reports as
# ever, ODF and PDF refused with a plain message and status 2, nothing on
# standard output.
#   cmake -DPROGRAM=zantrel-cli -DWORK=DIR -P without_page_formats.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${PROGRAM} DESTINATION ${WORK})
get_filename_component(_name ${PROGRAM} NAME)
set(_tool ${WORK}/${_name})

execute_process(COMMAND ${_tool} report RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _status EQUAL 0 OR NOT _out MATCHES "^Zantrel\n\\[基本信息\\]")
  message(FATAL_ERROR "a text report without the module: status ${_status}\n${_out}\n${_err}")
endif()

foreach(_format pdf odt)
  execute_process(COMMAND ${_tool} report --format ${_format}
    RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _status EQUAL 2 OR NOT _out STREQUAL ""
     OR NOT _err MATCHES "writes no ODF or PDF \\(its module zantrel-page-formats\\.so cannot be loaded\\)")
    message(FATAL_ERROR "--format ${_format} without the module: status ${_status}\nstdout: ${_out}\nstderr: ${_err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
