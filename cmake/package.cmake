# The Debian package made by scripts/package.sh, one for each edition (kurvast, kurvast-en,
# named in app/); each conflicts with and replaces the other, so installing one switches
# the edition. Its dependencies are the libraries the program links (dpkg-shlibdeps) plus
# what Qt loads at run time, which dpkg-shlibdeps cannot see: the platform plugins, the GL
# driver, the fonts the printouts are laid out in (IPA Gothic's fixed full-width columns,
# Liberation for Arial) and, for the Japanese edition, Qt's own Japanese. The menu, file
# type, icon and manual caches are refreshed by the system's dpkg triggers.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KURVAST_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION "Kurvast designs furniture from standard lumber (sections such as 2x4,
1x4 or plywood, each with a stock length and a price). Pieces are placed and
edited in a front and a top view and seen as a shaded 3D model; the program
makes a dimension drawing, a parts list, a cutting plan with the material cost
and an assembly drawing, on screen and on paper. Designs are .dtf files in the
Windows Japanese code page.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kurvast developers <support@kurvast.jp>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libgl1-mesa-dri, fonts-ipafont-gothic, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONFLICTS ${KURVAST_OTHER_PACKAGE})
set(CPACK_DEBIAN_PACKAGE_REPLACES ${KURVAST_OTHER_PACKAGE})
if(KURVAST_ENGLISH_EDITION)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "woodworking design program, English edition")
  # Whatever asks for the program by its plain name is met by this edition too.
  set(CPACK_DEBIAN_PACKAGE_PROVIDES "kurvast (= ${PROJECT_VERSION})")
else()
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "woodworking design program, Japanese edition")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-translations-l10n")
endif()
# Web pages and folders are opened through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
