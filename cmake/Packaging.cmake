# `cpack -G DEB` in the build tree: one Debian package made from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sansu-zukai)
set(CPACK_PACKAGE_VENDOR "算数図解 開発チーム")
set(SANSU_MAINTAINER "算数図解 開発チーム <maintainers@users.noreply.c-seed-10a9851b.example>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SANSU_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/sansu-zukai/sansu-zukai)
# The libraries come from the binary (dpkg-shlibdeps); the fonts (a Japanese one; Noto Sans CJK SC
# and KR for Chinese and Korean) and Qt's own texts in each language (its standard dialogs) are
# loaded at run time, so no library names them. English is set in DejaVu Sans, which fontconfig
# brings.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk, fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "classroom animation showing why a circle's area is radius x radius x pi
A program for the sixth-grade arithmetic lesson on the area of a circle
(算数図解, in Japanese, English, Simplified Chinese or Korean), shown on the
classroom's large screen.
It cuts a circle into 3 to 250 equal sectors and, in an animation, lines
them up side by side, the upper half pointing up and the lower half pointing
down into the gaps: a band about one radius high and half a circumference
long, closer to a rectangle the more sectors there are. The teacher sets the
number of sectors and the speed, can choose colours, print the divided circle
and write on the board with the mouse; operating instructions and examples of
classroom use come with it.

小学校６年の算数「円の面積」の授業で使う図解プログラムです。円を３〜２５０の
おうぎ形に等分し、上半分と下半分をたがいちがいにならべかえて、「半径 × 円周の
半分」の帯になる様子をアニメーションで見せます。")
include(CPack)
