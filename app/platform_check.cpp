#include "platform_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace velm {
namespace {

// The folders Qt looks for its platform plugins in.
QStringList platformFolders() {
    QStringList folders;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty()) folders << own;
    for (const QString& pluginFolder : QCoreApplication::libraryPaths())
        folders << pluginFolder + QStringLiteral("/platforms");
    return folders;
}

// A plugin names the platforms it serves in its metadata, which Qt reads
// without loading the library; file names need not match those names.
bool installed(const QString& platform) {
    for (const QString& folder : platformFolders()) {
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

std::string requestedPlatforms() {
    const QString requested = qEnvironmentVariable("QT_QPA_PLATFORM");
    return requested.isEmpty() ? "xcb" : requested.toStdString();
}

std::string installedPlatform(const std::string& requested) {
    for (const QString& entry : QString::fromStdString(requested).split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0, QString::SectionSkipEmpty).toLower();
        if (!name.isEmpty() && installed(name)) return name.toStdString();
    }
    return {};
}

}  // namespace velm
