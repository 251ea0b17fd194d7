/*
 * Prefers a cues folder beside the program, else returns the compiled-in path resolved from there,
 * without checking it exists.
 */
#include "cue_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace velm {

QString cueFolder() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    if (programDir.exists(QStringLiteral("cues"))) return programDir.filePath(QStringLiteral("cues"));
    return QDir::cleanPath(programDir.filePath(QStringLiteral(VELM_DATA_FROM_BIN)));
}

}  // namespace velm
