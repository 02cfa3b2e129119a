# A program for the page: truck-game.js + .wasm in DIR beside the page
# (web/*), the reference host and the channel configurations (from the
# game's assets, so the desktop and the web read the same files).
function(truck_web_bundle target dir)
  set(web_platform "${PROJECT_SOURCE_DIR}/src/engine/platform/web")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME truck-game RUNTIME_OUTPUT_DIRECTORY "${dir}")
  target_link_options(${target} PRIVATE
    -Os
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -lidbfs.js
    "SHELL:--pre-js ${web_platform}/WebModule.pre.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web_platform}/WebModule.pre.js")

  file(GLOB page_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/*.html" "${PROJECT_SOURCE_DIR}/web/*.js"
       "${PROJECT_SOURCE_DIR}/web/*.css" "${PROJECT_SOURCE_DIR}/web/*.txt")
  list(FILTER page_files EXCLUDE REGEX "/serve\\.js$")
  file(GLOB channel_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/channels/*.json")
  # The page's code and the program also go gzip-compressed beside
  # themselves (FILE.gz), for servers that send them so (web/serve.js does).
  find_program(GZIP gzip REQUIRED)
  set(copied "")
  foreach(f IN LISTS page_files channel_files)
    get_filename_component(name "${f}" NAME)
    get_filename_component(ext "${f}" LAST_EXT)
    if(f IN_LIST channel_files)
      set(out "${dir}/channels/${name}")
    else()
      set(out "${dir}/${name}")
    endif()
    if(ext MATCHES "^\\.(html|js|css)$")
      add_custom_command(OUTPUT "${out}" "${out}.gz" COMMAND ${CMAKE_COMMAND} -E copy "${f}" "${out}"
                         COMMAND ${GZIP} -9 -n -k -f "${out}" DEPENDS "${f}" VERBATIM)
    else()
      add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E copy "${f}" "${out}" DEPENDS "${f}" VERBATIM)
    endif()
    list(APPEND copied "${out}")
  endforeach()
  add_custom_target(${target}-page ALL DEPENDS ${copied})
  add_dependencies(${target} ${target}-page)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${GZIP} -9 -n -k -f "${dir}/truck-game.js" "${dir}/truck-game.wasm" VERBATIM)
endfunction()
