#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

// The list files' names and every text the program says, kept in one place.
namespace VelmoraConst {

inline constexpr char AuthorsFileName[] = "Authors.txt";
inline constexpr char PoetsFileName[] = "Poets.txt";
inline constexpr char PlaywrightsFileName[] = "Playwrights.txt";
inline constexpr char MusiciansFileName[] = "Musicians.txt";
inline constexpr char PaintersFileName[] = "Painters.txt";
inline constexpr char PhotographersFileName[] = "Photographers.txt";

// Message texts, translated on use through message().
inline constexpr char Context[] = "VelmoraConst";
inline constexpr const char *CannotCreateFile = QT_TRANSLATE_NOOP("VelmoraConst", "Cannot create file \"%1\". %2");
inline constexpr const char *CannotOpenFile = QT_TRANSLATE_NOOP("VelmoraConst", "Cannot open file \"%1\". %2");
inline constexpr const char *StreamWriteError = QT_TRANSLATE_NOOP("VelmoraConst", "Stream write error");
inline constexpr const char *FileHoldsNul = QT_TRANSLATE_NOOP("VelmoraConst",
    "Cannot insert into file \"%1\": it holds a NUL byte, and everything after it would be lost. "
    "Remove that byte with a text editor first");

QString message(const char *text);

} // namespace VelmoraConst
