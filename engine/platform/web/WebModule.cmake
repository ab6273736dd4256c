# The browser module (make web): hatchvale.js, hatchvale.wasm, hatchvale.data (the assets and
# the font) and our own index.html, all in HATCHVALE_WEB_SITE.
set(HATCHVALE_WEB_SITE "${PROJECT_BINARY_DIR}" CACHE PATH "where the page and the module go")
set(HATCHVALE_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH "the font packed with the page")
set(web_dir "${PROJECT_SOURCE_DIR}/engine/platform/web")

# The font goes in cut down to the characters the game bakes (Font::FIRST to Font::LAST) and
# without hinting, which stb_truetype never reads: the same glyphs in a fiftieth of the bytes.
find_program(HV_PYFTSUBSET pyftsubset)
if(HV_PYFTSUBSET)
  get_filename_component(font_name "${HATCHVALE_WEB_FONT}" NAME)
  set(web_font "${PROJECT_BINARY_DIR}/font/${font_name}")
  add_custom_command(OUTPUT "${web_font}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/font"
    COMMAND "${HV_PYFTSUBSET}" "${HATCHVALE_WEB_FONT}" --unicodes=U+0020-00FF --no-hinting --layout-features=
            --drop-tables+=FFTM "--output-file=${web_font}"
    DEPENDS "${HATCHVALE_WEB_FONT}" VERBATIM)
  add_custom_target(hv_web_font DEPENDS "${web_font}")
else()
  message(STATUS "pyftsubset not found (make deps installs fonttools): the page carries the whole font")
  set(web_font "${HATCHVALE_WEB_FONT}")
endif()

add_executable(hatchvale "${PROJECT_SOURCE_DIR}/app/WebMain.cpp")
hv_target_defaults(hatchvale)
target_link_libraries(hatchvale PRIVATE hatchvale_app engine_web)
set_target_properties(hatchvale PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${HATCHVALE_WEB_SITE}" SUFFIX ".js")
# The font keeps its system path inside the module, so the font code finds it where it looks on
# a desktop.
target_link_options(hatchvale PRIVATE
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=_main,_hatchvale_state,_hatchvale_pause,_hatchvale_check_save_file,_hatchvale_transfer,_hatchvale_recording,_malloc,_free"
  "-sEXPORTED_RUNTIME_METHODS=UTF8ToString"
  "--pre-js=${web_dir}/save.js" "--pre-js=${web_dir}/prelude.js"
  "--preload-file=${PROJECT_SOURCE_DIR}/assets@/assets"
  "--preload-file=${web_font}@${HATCHVALE_WEB_FONT}")
if(HV_PYFTSUBSET)
  add_dependencies(hatchvale hv_web_font)
endif()
set_property(TARGET hatchvale APPEND PROPERTY LINK_DEPENDS "${web_font}")
set_property(TARGET hatchvale APPEND PROPERTY LINK_DEPENDS "${web_dir}/save.js" "${web_dir}/prelude.js")
configure_file("${web_dir}/page/index.html" "${HATCHVALE_WEB_SITE}/index.html" COPYONLY)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
set_property(TARGET hatchvale APPEND PROPERTY LINK_DEPENDS ${web_assets})
