// Stands in for another tool of the suite in the manager's tests. Started without
// arguments (as the "Outils" tab starts a tool) it leaves `started-<name>` in its
// working folder; started with `--listen <window title>` it listens on that tool's
// channel and says "raised" once its window was brought forward.
#include "common/ui/singleinstance.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3 || args.at(1) != QLatin1String("--listen")) {
        QFile mark(QDir::current().filePath(QStringLiteral("started-") + QFileInfo(args.at(0)).fileName()));
        return mark.open(QIODevice::WriteOnly) ? 0 : 1;
    }

    QWidget window;
    window.setWindowTitle(args.at(2));
    SingleInstance channel(&window, args.at(2));
    if (!channel.isListening())
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&window] {
        if (window.isVisible()) {
            std::printf("raised\n");
            std::fflush(stdout);
            QCoreApplication::quit();
        }
    });
    poll.start(20);
    // Outlives the longest wait of the test that started it, and no more.
    QTimer::singleShot(120000, &window, [] { QCoreApplication::exit(3); });
    return app.exec();
}
