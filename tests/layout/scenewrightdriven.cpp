// Scenewright as its main() starts it, for the tests that run it as a program: the
// questions take the answers the test names, one change can be made once the start
// is done, and the window's state is then printed on one line of stdout.
//
//   SCENEWRIGHT_TEST_CHOICES  answers to the questions with named buttons, in order
//                             (0 Restore, 1 Discard, 2 Later for a recovery copy)
//   SCENEWRIGHT_TEST_CHANGE   "nudge": the snap moves 5 pixels right;
//                             "picture": SCENEWRIGHT_TEST_PICTURE replaces the
//                             background's background.png
#include "common/ui/choicequestion.h"
#include "common/ui/messagebox.h"
#include "layout/layoutobject.h"
#include "layout/layoutsession.h"
#include "layout/ui/layoutmain.h"
#include "layout/ui/scenewrightstart.h"

#include <cstdio>
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MessageBox::setAutoAnswer(true);
    ChoiceQuestion::setAutoAnswer(true);
    for (const QString &answer :
         qEnvironmentVariable("SCENEWRIGHT_TEST_CHOICES").split(QLatin1Char(','), Qt::SkipEmptyParts))
        ChoiceQuestion::setNextAnswer(answer.toInt());
    return ScenewrightStart::run([](TEditorMain &window) {
        constexpr int snapSlot = 0;
        constexpr int backgroundSlot = 10;
        LayoutSession &session = window.session();
        const QString change = qEnvironmentVariable("SCENEWRIGHT_TEST_CHANGE");
        QString error;
        if (change == QLatin1String("nudge")) {
            session.select(snapSlot);
            session.nudge(5, 0);
        } else if (change == QLatin1String("picture")) {
            session.select(backgroundSlot);
            if (!session.bringFile(qEnvironmentVariable("SCENEWRIGHT_TEST_PICTURE"),
                                   QStringLiteral("background.png"), &TLayoutObject::imagefilename, &error))
                std::fprintf(stderr, "picture: %s\n", qPrintable(error));
        }
        std::printf("ready open=%d modified=%d snapLeft=%d asked=%d\n", int(session.isOpen()),
                    int(session.isModified()), session.document().object(snapSlot).left,
                    int(ChoiceQuestion::shownTexts().size()));
        std::fflush(stdout);
    });
}
