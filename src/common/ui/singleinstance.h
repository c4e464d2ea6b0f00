#pragma once

#include <QObject>
#include <QPointer>

class QLocalServer;
class QWidget;

// Each tool of the suite answers on a local channel of its own (its row in
// SuiteTools names it), so that ZorbitManager's "Outils" buttons can bring a running
// tool forward instead of starting it a second time. A channel belongs to one user,
// one display and one cabinet (the front-end folder, the tool's current folder): a
// tool of another desktop or of another cabinet is not the one the user asks for.
// The channels lie in a folder only the user may enter, and both ends check that the
// other runs as the same user; a channel that is not ours is never used, and the
// tool is started anew.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // Listens on `channel` for requests to raise `window`, the tool's main window.
    SingleInstance(QWidget *window, const QString &channel);
    ~SingleInstance() override;

    // True when the channel could be opened (another instance may hold it, or no
    // private folder could be had for it).
    bool isListening() const;

    // The socket of a channel for this user, display and front-end folder: the same
    // in every tool, safe as a socket name. ZORBIT_INSTANCE_GROUP, when set, gives
    // another name: the tests' own channels, apart from the user's tools. Empty when
    // there is no private folder to hold it.
    static QString channelName(const QString &channel);

    // Asks the running tool that listens on `channel` to show its main window.
    // True when a tool of this user answered; false when none runs.
    static bool raiseRunning(const QString &channel, int timeoutMs = 1000);
    // The same, and asks it to open `file` as well (openRequested).
    static bool raiseRunning(const QString &channel, const QString &file, int timeoutMs = 1000);

Q_SIGNALS:
    // Another start of the tool asked for its window to open this file.
    void openRequested(const QString &file);

private:
    void answer();

    QPointer<QWidget> m_window;
    QLocalServer *m_server = nullptr;
};
