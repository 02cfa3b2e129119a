# Compiles every file under a folder into the program: one generated source per
# file (so editing one asset rebuilds one object) and an index keyed by the
# resource path, i.e. the path below the folder without its extension.
#
# On the web, two kinds of files (regexes on the path below the folder) are
# served beside the program instead:
# - WEB_PICTURES: PNG pictures the browser decodes while the program
#   downloads; the program keeps only their header (signature and IHDR
#   chunk: 33 bytes), which gives their size;
# - WEB_LATER: files the first frame does not need, fetched once it is drawn;
#   the program does not hold them at all. A PNG that is also a WEB_PICTURE
#   keeps its header and is decoded by the browser after the first frame;
# - WEB_PACKED: text files the first screen does not need (scenes, panels),
#   served together in one pack and fetched once the first frame is drawn.
# The served files are listed in the global property TRUCK_WEB_SERVED_ASSETS
# as "picture|later picture|later|packed;path below the folder;absolute path" (see
# truck_web_served_assets), except with UNSERVED: a copy for programs that
# are never served (the tests), which lists nothing and compiles in what the
# first frame does not need.
function(truck_embed_assets target asset_dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "UNSERVED" "WEB_PICTURES;WEB_LATER;WEB_PACKED" "")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${asset_dir}" "${asset_dir}/*")
  list(FILTER files EXCLUDE REGEX "(^|/)\\.")
  # sprites/ holds the atlas tool's sources; the game ships their atlas pages.
  list(FILTER files EXCLUDE REGEX "^sprites/")
  list(SORT files)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/embedded_${target}")
  set(sources "")
  set(declarations "")
  set(entries "")
  set(served "")
  foreach(rel IN LISTS files)
    string(MAKE_C_IDENTIFIER "asset_${rel}" symbol)
    set(src "${out_dir}/${symbol}.cpp")
    set(limit "")
    set(picture FALSE)
    if(EMSCRIPTEN AND arg_WEB_PICTURES AND rel MATCHES "${arg_WEB_PICTURES}" AND rel MATCHES "\\.png$")
      set(picture TRUE)
    endif()
    set(later FALSE)
    if(EMSCRIPTEN AND NOT arg_UNSERVED AND arg_WEB_LATER AND rel MATCHES "${arg_WEB_LATER}")
      set(later TRUE)
    endif()
    if(EMSCRIPTEN AND NOT arg_UNSERVED AND arg_WEB_PACKED AND rel MATCHES "${arg_WEB_PACKED}")
      list(APPEND served "packed|${rel}|${asset_dir}/${rel}")
      continue()
    elseif(later AND NOT picture)
      list(APPEND served "later|${rel}|${asset_dir}/${rel}")
      continue()
    elseif(picture)
      set(limit -DLIMIT=33)
      if(later)
        list(APPEND served "later picture|${rel}|${asset_dir}/${rel}")
      else()
        list(APPEND served "picture|${rel}|${asset_dir}/${rel}")
      endif()
    endif()
    add_custom_command(
      OUTPUT "${src}"
      COMMAND "${CMAKE_COMMAND}" -DIN=${asset_dir}/${rel} -DOUT=${src} -DSYMBOL=${symbol} ${limit}
              -P "${PROJECT_SOURCE_DIR}/cmake/EmbedOne.cmake"
      DEPENDS "${asset_dir}/${rel}" "${PROJECT_SOURCE_DIR}/cmake/EmbedOne.cmake"
      COMMENT "Embedding ${rel}" VERBATIM)
    list(APPEND sources "${src}")
    string(REGEX REPLACE "\\.[^./]*$" "" resource "${rel}")
    string(REGEX MATCH "[^.]*$" ext "${rel}")
    string(APPEND declarations "extern const unsigned char ${symbol}[];\nextern const std::size_t ${symbol}_size;\n")
    string(APPEND entries "  {\"${resource}\", \"${ext}\", ${symbol}, &${symbol}_size},\n")
  endforeach()
  set(index "${out_dir}/index.cpp")
  file(CONFIGURE OUTPUT "${index}" CONTENT
"#include \"engine/assets/EmbeddedAssets.h\"
namespace engine {
${declarations}
static const EmbeddedAsset kAssets[] = {
${entries}  {nullptr, nullptr, nullptr, nullptr}
};
static const bool kRegistered = registerEmbeddedAssets({kAssets, sizeof(kAssets) / sizeof(kAssets[0]) - 1});
}
" @ONLY)
  target_sources(${target} PRIVATE ${sources} "${index}")
  if(NOT arg_UNSERVED)
    set_property(GLOBAL APPEND PROPERTY TRUCK_WEB_SERVED_ASSETS ${served})
  endif()
endfunction()
