/*
 * Wraps QFileDialog's static pickers behind one process-wide store of scripted answers. Each
 * picker first records what it proposes. When the store is switched on, the picker returns the
 * next scripted answer instead of opening a dialog. setAutoAnswer switches the store and clears
 * it, setNextPath queues answers, and lastProposed reads the latest recording.
 */
#include "common/ui/filedialog.h"

#include "common/ui/scriptedanswers.h"

#include <QFileDialog>

namespace {

ScriptedAnswers<QString> &scripted()
{
    // A function-local static, created on first use and shared by all three pickers.
    static ScriptedAnswers<QString> answers;
    return answers;
}

// True when a test answers the dialog; *path then holds the answer (empty: cancelled).
bool answeredByTest(const QString &proposed, QString *path)
{
    // This is recorded even when answering is off, so lastProposed also sees the proposals of real
    // dialogs.
    scripted().record(proposed);
    if (!scripted().isOn())
        return false;
    *path = scripted().take();
    return true;
}

} // namespace

QString FileDialog::programFilter()
{
#ifdef Q_OS_WIN
    return QStringLiteral("exe file (*.exe)");
#else
    return QStringLiteral("Programs (*);;exe file (*.exe)");
#endif
}

QString FileDialog::open(QWidget *parent, const QString &title, const QString &startFolder,
                         const QString &filter)
{
    QString path;
    if (answeredByTest(startFolder, &path))
        return path;
    // For open and folder, the start folder is what gets recorded; for save, it is the proposed
    // file name.
    return QFileDialog::getOpenFileName(parent, title, startFolder, filter);
}

QString FileDialog::save(QWidget *parent, const QString &title, const QString &proposed,
                         const QString &filter)
{
    QString path;
    if (answeredByTest(proposed, &path))
        return path;
    // The tool asks its own question before overwriting, in its own words.
    return QFileDialog::getSaveFileName(parent, title, proposed, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString FileDialog::folder(QWidget *parent, const QString &startFolder, const QString &title)
{
    QString path;
    if (answeredByTest(startFolder, &path))
        return path;
    return QFileDialog::getExistingDirectory(
        parent, title.isEmpty() ? QStringLiteral("Please specify a directory") : title, startFolder);
}

void FileDialog::setAutoAnswer(bool on)
{
    scripted().setOn(on);
    // Every switch, on or off, also clears the store.
    scripted().clear();
}

void FileDialog::setNextPath(const QString &path)
{
    scripted().queue(path);
}

QString FileDialog::lastProposed()
{
    // Gives an empty string when nothing has been recorded.
    return scripted().recorded().isEmpty() ? QString() : scripted().recorded().last();
}
