#include "cue_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velm {

namespace {

// Whether the folder is the one the build tree's program is made in, by
// whatever path it is reached.
bool isBuildFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(QStringLiteral(VELM_BUILD_FOLDER)).canonicalFilePath();
}

}  // namespace

QString cueFolder() { return cueFolderFor(QCoreApplication::applicationDirPath()); }

QString cueFolderFor(const QString& programFolder) {
    const QDir folder(programFolder);
    if (isBuildFolder(programFolder)) return folder.filePath(QStringLiteral("cues"));
    return QDir::cleanPath(folder.filePath(QStringLiteral(VELM_DATA_FROM_BIN)));
}

}  // namespace velm
