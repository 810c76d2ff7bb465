# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped languages, one .ts file each, and what lupdate reads for them: every source file
# under src/, so a text in a new folder is never left out of the translations.
file(GLOB VELMORA_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/velmora_*.ts)
file(GLOB_RECURSE VELMORA_TEXT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
# Shared by `update_translations` and the test that runs lupdate into a copy of the files.
set(VELMORA_LUPDATE_OPTIONS -no-obsolete -locations none)
