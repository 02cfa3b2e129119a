# The program's code in two parts, so that the first download holds only what
# runs up to the first frame (docs/web-start.md): -sSPLIT_MODULE links the
# program as a whole (kept as TARGET.whole.wasm beside the build) and an
# instrumented copy of it; the copy's page, loaded in headless Chromium,
# records which functions run up to the first frame and in the idle frames
# after it (profile-first-frame.js);
# wasm-split then keeps those in DIR/truck-game.wasm and moves the rest to
# DIR/truck-game.deferred.wasm, which DeferredCode.pre.js loads after the
# first frame. The record belongs to the exact program it was taken from, so
# it is taken again at every link. Call before truck_web_bundle, whose
# compressed copies must be made of the split program.
function(truck_web_split target dir)
  set(web_platform "${PROJECT_SOURCE_DIR}/src/engine/platform/web")
  target_link_options(${target} PRIVATE -sSPLIT_MODULE=1 "SHELL:--pre-js ${web_platform}/DeferredCode.pre.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web_platform}/DeferredCode.pre.js"
               "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/profile-first-frame.js")

  find_program(NODE node REQUIRED)
  find_program(WASM_SPLIT wasm-split REQUIRED)
  find_program(GZIP gzip REQUIRED)
  set(whole "${CMAKE_CURRENT_BINARY_DIR}/${target}.whole.wasm")
  set(profile "${CMAKE_CURRENT_BINARY_DIR}/${target}.first-frame.profile")
  set(bundled "${dir}/truck-game.wasm")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E rename "${bundled}.orig" "${whole}"
    # Compressed copies of an earlier program would be served instead.
    COMMAND ${CMAKE_COMMAND} -E rm -f "${bundled}.gz" "${dir}/truck-game.js.gz"
    COMMAND ${NODE} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/profile-first-frame.js" "${dir}" "${profile}"
    # The features the program is compiled with (-fwasm-exceptions among them).
    COMMAND ${WASM_SPLIT} "${whole}" --profile=${profile} --export-prefix=%
            --enable-mutable-globals --enable-sign-ext --enable-exception-handling
            -o1 "${bundled}" -o2 "${dir}/truck-game.deferred.wasm"
    COMMAND ${GZIP} -9 -n -k -f "${dir}/truck-game.deferred.wasm"
    VERBATIM)
endfunction()
