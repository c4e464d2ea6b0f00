#include "layout/ui/scenewrightstart.h"

#include "common/recoveryonsignal.h"
#include "common/suitetools.h"
#include "common/ui/singleinstance.h"
#include "common/ui/suiteapplication.h"
#include "common/ui/toolstart.h"
#include "layout/ui/layoutmain.h"

#include <QApplication>
#include <QDir>

namespace ScenewrightStart {

int run(const std::function<void(TEditorMain &window)> &started)
{
    setUpApplication(SuiteTools::Tool::Scenewright);
    const QString channel = SuiteTools::channel(SuiteTools::Tool::Scenewright);
    // A file to open (the manager's cabinet check names one): a Scenewright already
    // open on this cabinet opens it, else this one.
    const QString file = ToolStart::fileArgument();
    if (!file.isEmpty() && SingleInstance::raiseRunning(channel, file))
        return 0;
    // Started from the menu, the tool first needs a front-end folder to work in.
    if (!ToolStart::begin(SuiteTools::Tool::Scenewright))
        return 0;
    // Started again on the same cabinet (the menu, a desktop icon): the window open
    // comes forward. Two windows on one layout would each save over the other's work.
    if (file.isEmpty() && SingleInstance::raiseRunning(channel))
        return 0;

    // The folder Scenewright is started in is the front-end folder.
    TEditorMain window(QDir::currentPath());
    // ZorbitManager's "Outils" button brings this window forward instead of
    // starting a second Scenewright.
    auto *instance = new SingleInstance(&window, channel);
    QObject::connect(instance, &SingleInstance::openRequested, &window, &TEditorMain::openFile);
    // A logout ends the session under the window: its unsaved work is kept.
    RecoveryOnSignal recovery([&window] { return window.unsavedWork(); });
    ToolStart::show(&window);
    const bool restored = window.offerRecovery();
    if (!file.isEmpty())
        window.openFile(file); // asks about the restored work first
    else if (!restored)
        window.openStartupLayout();
    if (started)
        started(window);
    return QApplication::exec();
}

} // namespace ScenewrightStart
