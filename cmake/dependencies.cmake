# Everything here comes from the Debian packages in scripts/packages.txt.

find_package(PkgConfig REQUIRED)

# alsa only to take the sound library's complaints into the game's log.
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer alsa egl glesv2 pangocairo uuid zlib)
pkg_check_modules(TinyXml REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(TinyXml2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(Box2d REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
# Only its headers: the game loads it when it first needs it.
set_property(TARGET PkgConfig::Curl PROPERTY INTERFACE_LINK_LIBRARIES ${CMAKE_DL_LIBS})

# Only the content compiler draws vector pictures.
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng)
# And only it holds the content's XML to XML itself, with a conforming parser.
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET libxml-2.0)

pkg_check_modules(Benchmark REQUIRED IMPORTED_TARGET benchmark)

# The feature macros that these ask for are on already, and repeating them would rule out the precompiled header.
set_property(TARGET PkgConfig::Desktop PROPERTY INTERFACE_COMPILE_OPTIONS "")
