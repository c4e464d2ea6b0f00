// Measures the memory ZorbitManager takes for the largest game list it reads: a
// list of as many lines as a cabinet file may hold (2,000,000), of the length of
// real game-list lines, close to the 64 MB a cabinet file may take. The window is
// made and shown as a user starts it on that cabinet, then the Game List tab is
// shown and the configuration saved. For each step the peak resident memory of the
// step (VmHWM, reset before it) is printed beside the file's size; the target is a
// small multiple of it.
//
// Usage: bench_gamelisttab [lines] [bytes per line]   (run a release build, offscreen:
// QT_QPA_PLATFORM=offscreen)

#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "common/ui/selectlanguage.h"
#include "manager/ui/tform1.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// A field of /proc/self/status, in bytes.
qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Starts a new peak: the peak resident memory counts from here.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The game list's line `i`, `bytes` long with its CR LF.
QByteArray lineName(int i, int bytes)
{
    QByteArray line = "game" + QByteArray::number(i).rightJustified(8, '0') + '_';
    line += QByteArray(std::max<int>(0, bytes - 2 - 4 - int(line.size())), 'x');
    return line + ".zip";
}

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024 * 1024);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int lines = args.size() > 1 ? args.at(1).toInt() : 2'000'000;
    // 31 letters and CR LF: 2,000,000 lines take 63 MB.
    const int lineBytes = args.size() > 2 ? args.at(2).toInt() : 33;

    QTemporaryDir dir;
    const QString folder = dir.path();
    QByteArray list;
    list.reserve(qsizetype(lines) * lineBytes);
    for (int i = 0; i < lines; ++i)
        list += lineName(i, lineBytes) + "\r\n";
    bool ok = write(folder + QStringLiteral("/LISTS/big.txt"), list) &&
              write(folder + QStringLiteral("/config.zorbit"), "ConfigName=big.cfg\r\n") &&
              write(folder + QStringLiteral("/ZORBITMANAGER.LANG"), "ZORBITMANAGER_FRANCAIS.LANG\r\n") &&
              write(folder + QStringLiteral("/METADATA/Genre.ini"), "[Maze]\r\npacman\r\n") &&
              write(folder + QStringLiteral("/big.cfg"),
                    "ROMDIR=ROMS\r\nMETADATADIR=METADATA\r\nGAMELIST=LISTS\\big.txt\r\nUseGameList=YES\r\n"
                    "PLUGINDIR=PLUGINS\r\n");
    // A ROM folder of a cabinet's size, half of it in the list.
    for (int i = 0; ok && i < 5000; ++i) {
        const QByteArray name =
            i % 2 == 0 ? lineName(i * (lines / 5000), lineBytes) : "other" + QByteArray::number(i) + ".zip";
        ok = write(folder + QStringLiteral("/ROMS/") + QString::fromLatin1(name), {});
    }
    if (!ok) {
        std::fprintf(stderr, "cannot make the cabinet in %s\n", qPrintable(folder));
        return 1;
    }
    const qint64 fileBytes = list.size();
    list.clear();
    list.squeeze();
    QDir::setCurrent(folder);
    MessageBox::setAutoAnswer(true);
    FileDialog::setAutoAnswer(true);
    SelectLanguage::setAutoAnswer(true);

    std::printf("game list: %d lines, %.1f MB\n", lines, megabytes(fileBytes));
    std::printf("%-38s %12s %12s %10s %10s\n", "step", "peak (MB)", "after (MB)", "x file", "ms");
    const qint64 base = statusBytes("VmRSS:");
    qint64 highest = 0;
    auto step = [&](const char *name, const std::function<void()> &run) {
        resetPeak();
        QElapsedTimer timer;
        timer.start();
        run();
        const qint64 elapsed = timer.elapsed();
        const qint64 peak = statusBytes("VmHWM:") - base;
        highest = std::max(highest, peak);
        std::printf("%-38s %12.1f %12.1f %10.2f %10lld\n", name, megabytes(peak),
                    megabytes(statusBytes("VmRSS:") - base), double(peak) / double(fileBytes),
                    static_cast<long long>(elapsed));
        std::fflush(stdout);
    };

    TForm1 window;
    step("start-up: the configuration read", [&] {
        window.show();
        window.FormShow();
        QApplication::processEvents();
    });
    step("Game List tab shown", [&] {
        window.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->click();
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        tabs->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("TabSheet5")));
        QApplication::processEvents();
    });
    step("Sauver", [&] {
        FileDialog::setNextPath(folder + QStringLiteral("/big.cfg"));
        window.findChild<QPushButton *>(QStringLiteral("btSave"))->click();
        QApplication::processEvents();
    });
    const QStringList shown = MessageBox::shownTexts();
    std::printf("messages: %s\n", qPrintable(shown.join(QStringLiteral(" | ")).left(300)));
    std::printf("highest peak: %.1f MB over the start (%.2f x the file)\n", megabytes(highest),
                double(highest) / double(fileBytes));
    return 0;
}
