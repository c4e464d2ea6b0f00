// Lampwright's main window in the middle of a run of MAME's list, for the tests
// that end Lampwright from outside as the system would: a signal, or the X
// connection going away. Arguments: the front-end folder and the MAME to pick.
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "hardware/recordingledwiz.h"
#include "hardware/ui/ledwizmain.h"

#include <cstdio>
#include <QApplication>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: lampwrightxmlrun FRONTENDFOLDER MAME\n");
        return 1;
    }
    MessageBox::setAutoAnswer(true);
    FileDialog::setAutoAnswer(true);
    FileDialog::setNextPath(QString::fromLocal8Bit(argv[2]));
    RecordingLedWiz boards;
    LedWizMain window(QString::fromLocal8Bit(argv[1]), &boards, nullptr, nullptr, boards.pauseRecorder());
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("Button4"))->click();
    return app.exec();
}
