# SPDX-License-Identifier: GPL-3.0-or-later
# What names Velmora to the desktop and to its users, each written once: the version (in
# project()), the application id that the menu entry, the icon, the metainfo and the window
# share, and the sizes the icon is drawn, installed and offered in. The code reads them from
# VelmoraIdentity.h; the menu entry, the metainfo and the manual pages are made from them.
set(VELMORA_APP_ID io.github.velmora.Velmora)
set(VELMORA_ICON_SIZES 16 22 24 32 48 64 128 256)

list(JOIN VELMORA_ICON_SIZES ", " VELMORA_ICON_SIZE_LIST)
configure_file(${CMAKE_CURRENT_LIST_DIR}/VelmoraIdentity.h.in ${PROJECT_BINARY_DIR}/identity/VelmoraIdentity.h @ONLY)
target_include_directories(velmora_common INTERFACE ${PROJECT_BINARY_DIR}/identity)
