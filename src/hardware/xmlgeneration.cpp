#include "hardware/xmlgeneration.h"

#include "common/frontendpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

XmlGeneration::XmlGeneration(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &XmlGeneration::check);
}

XmlGeneration::~XmlGeneration()
{
    stop();
}

QString XmlGeneration::scriptName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("LedWizMakeXML.bat");
#else
    return QStringLiteral("LedWizMakeXML.sh");
#endif
}

QString XmlGeneration::xmlPathFor(const QString &mamePath, const QString &frontEndFolder, bool *fallBack)
{
    if (fallBack)
        *fallBack = false;
    if (mamePath.isEmpty())
        return {};
    const QString mameFolder = QFileInfo(FrontEndPath::resolve(mamePath, frontEndFolder)).absolutePath();
    const QFileInfo folder(mameFolder);
    if (folder.isDir() && folder.isWritable())
        return QDir(mameFolder).filePath(xmlName());
    if (fallBack)
        *fallBack = true;
    return QDir(frontEndFolder).filePath(xmlName());
}

QString XmlGeneration::markerPath() const
{
    return QDir(m_folder).filePath(markerName());
}

bool XmlGeneration::start(const QString &frontEndFolder, const QString &mamePath, const QString &xmlPath,
                          QString *error)
{
    if (m_running) {
        *error = QStringLiteral("The XML file is already being generated.");
        return false;
    }
    m_folder = frontEndFolder;
    const QString script = FrontEndPath::findCaseInsensitive(QDir(frontEndFolder).filePath(scriptName()));
    if (!QFileInfo(script).isFile()) {
        *error = QStringLiteral("Can not start the XML generation: %1 is missing.")
                     .arg(QDir::toNativeSeparators(script));
        return false;
    }
    const QFileInfo mame(FrontEndPath::resolve(mamePath, frontEndFolder));
    if (!mame.isFile() || !mame.isExecutable()) {
        *error = QStringLiteral("Can not start the XML generation: %1 is not a program that can be run.")
                     .arg(QDir::toNativeSeparators(mame.filePath()));
        return false;
    }
    // An old marker would end the wait at once; the half lists of a run that was
    // ended with no one to tidy up are of no use.
    QFile::remove(markerPath());
    for (const QString &file : partialFiles(xmlPath))
        QFile::remove(file);
    m_xmlPath = xmlPath;
    QString reason;
    if (!m_watcher.open({markerPath(), partialPath(xmlPath)}, &reason)) {
        *error = QStringLiteral("Can not start the XML generation: %1").arg(reason);
        return false;
    }

    m_process = new QProcess(this);
    m_process->setWorkingDirectory(frontEndFolder);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::finished, this, &XmlGeneration::scriptEnded);
#ifdef Q_OS_WIN
    m_process->setProgram(script);
    m_process->setArguments({QDir::toNativeSeparators(mame.filePath()), QDir::toNativeSeparators(xmlPath)});
    m_process->setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        arguments->flags |= 0x08000000; // CREATE_NO_WINDOW: the batch runs hidden
    });
#else
    // Through sh, so that a script copied without its execute bit still runs.
    m_process->setProgram(QStringLiteral("/bin/sh"));
    m_process->setArguments({script, mame.filePath(), xmlPath});
    m_process->setChildProcessModifier(m_watcher.childSetup());
#endif
    m_process->start();
    if (!m_process->waitForStarted(5000)) {
        *error = QStringLiteral("Can not start %1: %2")
                     .arg(QDir::toNativeSeparators(script), m_process->errorString());
        m_watcher.endGroup();
        delete m_process;
        m_process = nullptr;
        return false;
    }
    m_running = true;
    m_timer.start();
    return true;
}

void XmlGeneration::cancel()
{
    if (!m_running)
        return;
    finish(Result::Cancelled, {});
}

void XmlGeneration::stop()
{
    if (!m_running)
        return;
    m_timer.stop();
    m_running = false;
    endProcess();
    // A marker the script left as the run was stopped would end the next wait at once.
    QFile::remove(markerPath());
}

QString XmlGeneration::partialPath(const QString &xmlPath)
{
    return xmlPath + QStringLiteral(".part");
}

QStringList XmlGeneration::partialFiles(const QString &xmlPath)
{
    const QFileInfo list(xmlPath);
    const QString part = list.fileName() + QStringLiteral(".part");
    QStringList files;
    const QDir folder = list.dir();
    const QStringList names =
        folder.entryList({part, part + QStringLiteral(".*")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : names)
        files.append(folder.filePath(name));
    return files;
}

void XmlGeneration::endProcess()
{
    // MAME and whatever else the script started are in the run's group; a script
    // that ended may have left some of them behind.
    m_watcher.endGroup();
    if (!m_process)
        return;
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
#ifdef Q_OS_WIN
        // taskkill ends the script's whole tree, MAME included.
        QProcess::execute(QStringLiteral("taskkill"),
                          {QStringLiteral("/T"), QStringLiteral("/F"), QStringLiteral("/PID"),
                           QString::number(m_process->processId())});
#endif
        m_process->kill();
        m_process->waitForFinished(2000);
    }
    m_process->deleteLater();
    m_process = nullptr;
    // The list MAME was writing aside is half a list: it goes with the run. A list
    // the script finished is already in place under its own name.
    if (!m_xmlPath.isEmpty()) {
        for (const QString &file : partialFiles(m_xmlPath))
            QFile::remove(file);
    }
}

void XmlGeneration::check()
{
    if (QFileInfo::exists(markerPath())) {
        finish(Result::Completed, {});
        return;
    }
    Q_EMIT tick();
}

void XmlGeneration::scriptEnded()
{
    if (!m_running)
        return;
    // The script ends right after it writes the marker: look once more.
    if (QFileInfo::exists(markerPath())) {
        finish(Result::Completed, {});
        return;
    }
    QString detail;
    if (m_process->exitStatus() == QProcess::CrashExit)
        detail = QStringLiteral("the script stopped unexpectedly");
    else
        detail = QStringLiteral("the script ended with status %1").arg(m_process->exitCode());
    finish(Result::NotMade, detail);
}

void XmlGeneration::finish(Result result, const QString &detail)
{
    m_timer.stop();
    m_running = false;
    QFile::remove(markerPath());
    endProcess();
    Q_EMIT finished(result, detail);
}
