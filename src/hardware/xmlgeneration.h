#pragma once

#include "hardware/runwatcher.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

// Has MAME write its XML game list: starts the front-end folder's LedWizMakeXML
// script with the MAME path (and the XML path), then waits for the script's marker
// file `completed.ledwiz`, checking once a second without holding the window. The
// script, MAME and whatever else the script starts end with the run, or with
// Lampwright should it end first, however it ends (RunWatcher).
class XmlGeneration : public QObject
{
    Q_OBJECT

public:
    enum class Result
    {
        Completed,
        NotMade,
        Cancelled
    };

    explicit XmlGeneration(QObject *parent = nullptr);
    ~XmlGeneration() override;

    static QString markerName() { return QStringLiteral("completed.ledwiz"); }
    static QString xmlName() { return QStringLiteral("ZorbitMame.Xml"); }
    // LedWizMakeXML.bat on Windows, LedWizMakeXML.sh elsewhere.
    static QString scriptName();

    // Where MAME's XML list goes: beside the MAME executable, or in the front-end
    // folder when MAME's folder cannot be written (a MAME installed by the system);
    // *fallBack tells which. Empty while the MAME path is empty.
    static QString xmlPathFor(const QString &mamePath, const QString &frontEndFolder,
                              bool *fallBack = nullptr);

    // Starts the script. False, with the message to show, when it cannot start.
    bool start(const QString &frontEndFolder, const QString &mamePath, const QString &xmlPath,
               QString *error);
    bool isRunning() const { return m_running; }
    // Stops waiting and ends the run: the script, MAME and everything the script
    // started; the half-written list goes. Says so with `finished` (Cancelled).
    void cancel();
    // The same without a word, as the window closes.
    void stop();

    // Where the scripts have MAME write the list before it takes its own name: the
    // Windows script writes `<list>.part`, the Linux one a new file of a name of its
    // own, `<list>.part.XXXXXX`.
    static QString partialPath(const QString &xmlPath);
    // The half lists of either script beside `xmlPath` now.
    static QStringList partialFiles(const QString &xmlPath);

    // How often the marker is looked for; a second unless a test is in a hurry.
    void setInterval(int ms) { m_timer.setInterval(ms); }

Q_SIGNALS:
    // Once a second while waiting: the window blinks its label.
    void tick();
    void finished(XmlGeneration::Result result, const QString &detail);

private:
    void check();
    void scriptEnded();
    void finish(Result result, const QString &detail);
    void endProcess();
    QString markerPath() const;

    QProcess *m_process = nullptr;
    QTimer m_timer;
    RunWatcher m_watcher;
    QString m_folder;
    QString m_xmlPath;
    bool m_running = false;
};
