// Writes each image of an icon file as a PNG of its size, for the desktop's
// icon theme, which takes no ICO files.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velm-iconpng ICON OUTPUT-FOLDER\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(QStringLiteral("."))) return 1;
    int written = 0;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        if (image.isNull()) continue;
        const QString name = QStringLiteral("%1x%1.png").arg(image.width());
        if (!image.save(out.filePath(name), "PNG")) return 1;
        ++written;
    }
    if (written == 0) std::fprintf(stderr, "velm-iconpng: no image read from %s\n", argv[1]);
    return written > 0 ? 0 : 1;
}
