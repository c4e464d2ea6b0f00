#pragma once

#include <QObject>
#include <QPointer>

class QLocalServer;
class QWidget;

// Each tool of the suite answers on a local channel of its own (its row in
// SuiteTools names it), so that ZorbitManager's "Outils" buttons can bring a running
// tool forward instead of starting it a second time.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // Listens on `channel` for requests to raise `window`, the tool's main window.
    SingleInstance(QWidget *window, const QString &channel);
    ~SingleInstance() override;

    // True when the channel could be opened (another instance may hold it).
    bool isListening() const;

    // The socket name of a channel: the same in every tool, distinct per user, safe
    // as a socket name. ZORBIT_INSTANCE_GROUP, when set, gives another name: the
    // tests' own channels, apart from the user's tools.
    static QString channelName(const QString &channel);

    // Asks the running tool that listens on `channel` to show its main window.
    // True when a tool answered; false when none runs.
    static bool raiseRunning(const QString &channel, int timeoutMs = 1000);

private:
    void answer();

    QPointer<QWidget> m_window;
    QLocalServer *m_server = nullptr;
};
