# C and C++ libraries shared by every target, as the same imported targets
# natively (Debian's packages) and on the web (built by scripts/web-deps).
if(EMSCRIPTEN)
  set(web_deps "${PROJECT_SOURCE_DIR}/.cache/web-deps/install")
  if(NOT EXISTS "${web_deps}/lib/libBulletDynamics.a")
    message(FATAL_ERROR "The web build needs its libraries: run scripts/web-deps first.")
  endif()
  add_library(MbedTLS::crypto STATIC IMPORTED)
  set_target_properties(MbedTLS::crypto PROPERTIES
    IMPORTED_LOCATION "${web_deps}/lib/libmbedcrypto.a"
    INTERFACE_INCLUDE_DIRECTORIES "${web_deps}/include")
  # Bullet's three libraries, in link order (each uses the ones after it).
  add_library(Bullet::Bullet INTERFACE IMPORTED)
  foreach(lib BulletDynamics BulletCollision LinearMath)
    add_library(Bullet::${lib} STATIC IMPORTED)
    set_target_properties(Bullet::${lib} PROPERTIES IMPORTED_LOCATION "${web_deps}/lib/lib${lib}.a")
    target_link_libraries(Bullet::Bullet INTERFACE Bullet::${lib})
  endforeach()
  target_include_directories(Bullet::Bullet SYSTEM INTERFACE "${web_deps}/include/bullet")
else()
  find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)
  add_library(MbedTLS::crypto UNKNOWN IMPORTED)
  set_target_properties(MbedTLS::crypto PROPERTIES IMPORTED_LOCATION "${MBEDCRYPTO_LIBRARY}")
  # libbullet-dev: single precision, headers under /usr/include/bullet.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
  add_library(Bullet::Bullet ALIAS PkgConfig::BULLET)
endif()
