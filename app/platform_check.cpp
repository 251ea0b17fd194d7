#include "platform_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace velm {
namespace {

// The folders Qt looks for its platform plugins in.
QStringList platformFolders(const QString& pluginFolder) {
    QStringList folders;
    if (!pluginFolder.isEmpty()) folders << pluginFolder;
    for (const QString& libraryFolder : QCoreApplication::libraryPaths())
        folders << libraryFolder + QStringLiteral("/platforms");
    return folders;
}

// A plugin names the platforms it serves in its metadata, which Qt reads
// without loading the library; file names need not match those names.
bool installed(const QString& platform, const QStringList& folders) {
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const QJsonObject metaData =
                QPluginLoader(file.absoluteFilePath()).metaData().value(QStringLiteral("MetaData")).toObject();
            for (const QJsonValue& key : metaData.value(QStringLiteral("Keys")).toArray())
                if (key.toString().compare(platform, Qt::CaseInsensitive) == 0) return true;
        }
    }
    return false;
}

}  // namespace

std::string installedPlatform(const std::string& requested, const std::string& pluginFolder) {
    const QStringList folders = platformFolders(QString::fromStdString(pluginFolder));
    for (const QString& entry : QString::fromStdString(requested).split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0, QString::SectionSkipEmpty).toLower();
        if (!name.isEmpty() && installed(name, folders)) return name.toStdString();
    }
    return {};
}

}  // namespace velm
