# A program for the page: truck-game.js + .wasm in DIR beside the page
# (web/*), the reference host and the channel configurations (from the
# game's assets, so the desktop and the web read the same files).
function(truck_web_bundle target dir)
  set(web_platform "${PROJECT_SOURCE_DIR}/src/engine/platform/web")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME truck-game RUNTIME_OUTPUT_DIRECTORY "${dir}")
  target_link_options(${target} PRIVATE
    ${TRUCK_WEB_OPTIMIZE_COLD}
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sSUPPORT_LONGJMP=0 -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0
    -lidbfs.js
    "SHELL:--pre-js ${web_platform}/WebModule.pre.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web_platform}/WebModule.pre.js")

  file(GLOB page_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/*.html" "${PROJECT_SOURCE_DIR}/web/*.js"
       "${PROJECT_SOURCE_DIR}/web/*.css" "${PROJECT_SOURCE_DIR}/web/*.txt"
       "${PROJECT_SOURCE_DIR}/web/*.png")
  # index.html is written with the first pictures' list (truck_web_served_assets).
  list(FILTER page_files EXCLUDE REGEX "/(serve\\.js|index\\.html)$")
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

# The assets the program's build serves beside it (truck_embed_assets'
# WEB_PICTURES, WEB_LATER and WEB_PACKED) copied to DIR/assets/, and their
# lists given to the program's script (WebModule.pre.js): the pictures, which
# the browser decodes before main() runs or after the first frame, the files
# fetched after the first frame, and the pack (assets/later.pack, with a
# gzip copy beside it) that brings the packed files after the first frame.
function(truck_web_served_assets target dir)
  get_property(served GLOBAL PROPERTY TRUCK_WEB_SERVED_ASSETS)
  # Pictures go as WebP. What the first frame draws stays lossless, the same
  # pixels as the PNG; the later pictures go near-lossless, which moves only
  # pixels on edges and by a few levels (nothing a player sees on UI art) for a
  # sixth fewer bytes. Colour under transparent pixels is not kept: the
  # browser premultiplies, so it never shows.
  set(exact_picture -lossless -z 9)
  set(later_picture -lossless -z 9 -near_lossless 20)
  find_program(CWEBP cwebp REQUIRED)
  find_program(GZIP gzip REQUIRED)
  set(copied "")
  set(pictures "")
  set(later_pictures "")
  set(later "")
  set(packed "")
  set(packed_files "")
  set(packed_paths "")
  foreach(entry IN LISTS served)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 kind)
    list(GET parts 1 rel)
    list(GET parts 2 file)
    string(REGEX REPLACE "\\.[^./]*$" "" resource "${rel}")
    string(REGEX MATCH "[^.]*$" ext "${rel}")
    if(kind STREQUAL "packed")
      string(APPEND packed "${resource}|${ext}|${file}\n")
      list(APPEND packed_files "${file}")
      string(APPEND packed_paths "  '${resource}',\n")
      continue()
    elseif(kind MATCHES "picture$")
      set(out "${dir}/assets/${resource}.webp")
      get_filename_component(out_dir "${out}" DIRECTORY)
      if(kind STREQUAL "picture")
        set(encoding ${exact_picture})
        string(APPEND pictures "  ['${resource}', 'assets/${resource}.webp'],\n")
      else()
        set(encoding ${later_picture})
        string(APPEND later_pictures "  ['${resource}', 'assets/${resource}.webp'],\n")
      endif()
      add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
                         COMMAND ${CWEBP} -quiet ${encoding} "${file}" -o "${out}" DEPENDS "${file}" VERBATIM)
    else()
      set(out "${dir}/assets/${rel}")
      add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${out}" DEPENDS "${file}" VERBATIM)
      string(APPEND later "  ['${resource}', '${ext}', 'assets/${rel}'],\n")
    endif()
    list(APPEND copied "${out}")
  endforeach()
  set(pack_url "")
  if(packed)
    set(pack_url "assets/later.pack")
    set(pack_list "${CMAKE_CURRENT_BINARY_DIR}/${target}-packed.txt")
    file(CONFIGURE OUTPUT "${pack_list}" CONTENT "${packed}" @ONLY)
    set(out "${dir}/${pack_url}")
    add_custom_command(OUTPUT "${out}" "${out}.gz"
                       COMMAND ${CMAKE_COMMAND} -DLIST=${pack_list} -DOUT=${out} -P "${PROJECT_SOURCE_DIR}/cmake/PackAssets.cmake"
                       COMMAND ${GZIP} -9 -n -k -f "${out}"
                       DEPENDS ${packed_files} "${pack_list}" "${PROJECT_SOURCE_DIR}/cmake/PackAssets.cmake" VERBATIM)
    list(APPEND copied "${out}")
  endif()
  set(list_js "${CMAKE_CURRENT_BINARY_DIR}/${target}-served.pre.js")
  file(CONFIGURE OUTPUT "${list_js}" CONTENT "// Generated by truck_web_served_assets: assets served beside the program.
truckDecodeServedPictures([
${pictures}], [
${later_pictures}]);
truckFetchAfterFirstFrame([
${later}], '${pack_url}', [
${packed_paths}]);
" @ONLY)
  # The page decodes the first pictures itself, before the program's script
  # has run (web/index.html, where the build writes their list).
  set(page_in "${PROJECT_SOURCE_DIR}/web/index.html")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${page_in}")
  file(READ "${page_in}" page)
  string(FIND "${page}" "/* first pictures */ []" marker)
  if(marker LESS 0)
    message(FATAL_ERROR "${page_in} has no \"/* first pictures */ []\" for the first pictures' list")
  endif()
  string(REPLACE "/* first pictures */ []" "[\n${pictures}  ]" page "${page}")
  set(page_built "${CMAKE_CURRENT_BINARY_DIR}/${target}-index.html")
  file(GENERATE OUTPUT "${page_built}" CONTENT "${page}")
  add_custom_command(OUTPUT "${dir}/index.html" "${dir}/index.html.gz"
                     COMMAND ${CMAKE_COMMAND} -E copy "${page_built}" "${dir}/index.html"
                     COMMAND ${GZIP} -9 -n -k -f "${dir}/index.html" DEPENDS "${page_built}" VERBATIM)
  list(APPEND copied "${dir}/index.html")
  target_link_options(${target} PRIVATE "SHELL:--pre-js ${list_js}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${list_js}")
  add_custom_target(${target}-served ALL DEPENDS ${copied})
  add_dependencies(${target} ${target}-served)
endfunction()
