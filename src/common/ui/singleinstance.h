#pragma once

#include <QObject>
#include <QPointer>

class QLocalServer;
class QWidget;

// Each tool of the suite answers on a local channel named after its main window's
// title, so that ZorbitManager's "Outils" buttons can bring a running tool forward
// instead of starting it a second time.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // Listens for requests to raise `window`, the tool's main window titled `windowTitle`.
    SingleInstance(QWidget *window, const QString &windowTitle);
    ~SingleInstance() override;

    // True when the channel could be opened (another instance may hold it).
    bool isListening() const;

    // The channel name for a main-window title: the same in every tool, distinct per
    // user, safe as a socket name.
    static QString channelName(const QString &windowTitle);

    // Asks the running tool whose main window has this title to show itself.
    // True when a tool answered; false when none runs.
    static bool raiseRunning(const QString &windowTitle, int timeoutMs = 1000);

private:
    void answer();

    QPointer<QWidget> m_window;
    QLocalServer *m_server = nullptr;
};
