// zorek-icons OUTDIR: draws the program's icon (the start bar's cricket ball) as the
// PNG files of the hicolor icon theme, OUTDIR/SIZExSIZE/apps/org.zorek.Zorek.png.
#include "shell/PanelPictures.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: zorek-icons OUTDIR\n";
        return 2;
    }
    // Drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const int side : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(side);
        if (!out.mkpath(folder)
            || !zorek::CricketBallImage(side).save(
                out.filePath(folder + QStringLiteral("/org.zorek.Zorek.png")))) {
            std::cerr << "zorek-icons: cannot write the " << side << " pixel icon\n";
            return 1;
        }
    }
    return 0;
}
