// Where the program looks for its cues: beside it only in the build tree;
// installed, in the data folder, even with a cues folder planted beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cue_folder.h"

namespace velm::testing {
namespace {

TEST(CueFolder, TheBuildTreesProgramUsesTheCuesBesideIt) {
    EXPECT_EQ(cueFolderFor(QFileInfo(QStringLiteral(VELM_BINARY)).path()).toStdString(), VELM_CUES);
}

TEST(CueFolder, AnInstalledProgramUsesItsDataFolderNotCuesBesideIt) {
    const QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral(VELM_INSTALL_BINDIR)),
                  data = prefix.filePath(QStringLiteral(VELM_INSTALL_DATADIR "/velm"));
    ASSERT_TRUE(QDir(bin).mkpath(QStringLiteral("cues")));
    ASSERT_TRUE(QDir(data).mkpath(QStringLiteral(".")));
    EXPECT_EQ(cueFolderFor(bin).toStdString(), QDir::cleanPath(data).toStdString());
}

}  // namespace
}  // namespace velm::testing
