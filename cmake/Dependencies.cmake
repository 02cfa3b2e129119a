# C libraries shared by every target, as the same imported targets natively
# (Debian's packages) and on the web (built by scripts/web-deps).
if(EMSCRIPTEN)
  set(web_deps "${PROJECT_SOURCE_DIR}/.cache/web-deps/install")
  if(NOT EXISTS "${web_deps}/.done")
    message(FATAL_ERROR "The web build needs its libraries: run scripts/web-deps first.")
  endif()
  add_library(MbedTLS::crypto STATIC IMPORTED)
  set_target_properties(MbedTLS::crypto PROPERTIES
    IMPORTED_LOCATION "${web_deps}/lib/libmbedcrypto.a"
    INTERFACE_INCLUDE_DIRECTORIES "${web_deps}/include")
  add_library(box2d::box2d STATIC IMPORTED)
  set_target_properties(box2d::box2d PROPERTIES
    IMPORTED_LOCATION "${web_deps}/lib/libbox2d.a"
    INTERFACE_INCLUDE_DIRECTORIES "${web_deps}/include")
else()
  find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)
  add_library(MbedTLS::crypto UNKNOWN IMPORTED)
  set_target_properties(MbedTLS::crypto PROPERTIES IMPORTED_LOCATION "${MBEDCRYPTO_LIBRARY}")
  find_package(box2d REQUIRED)
endif()
