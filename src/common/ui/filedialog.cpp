#include "common/ui/filedialog.h"

#include <QFileDialog>
#include <QStringList>

namespace {

struct TestState
{
    bool autoAnswer = false;
    QStringList paths;
    QString lastProposed;
};

TestState &testState()
{
    static TestState state;
    return state;
}

// True when a test answers the dialog; *path then holds the answer.
bool answeredByTest(const QString &proposed, QString *path)
{
    TestState &state = testState();
    state.lastProposed = proposed;
    if (!state.autoAnswer)
        return false;
    *path = state.paths.isEmpty() ? QString() : state.paths.takeFirst();
    return true;
}

} // namespace

QString FileDialog::open(QWidget *parent, const QString &title, const QString &startFolder,
                         const QString &filter)
{
    QString path;
    if (answeredByTest(startFolder, &path))
        return path;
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
    testState().autoAnswer = on;
    testState().paths.clear();
}

void FileDialog::setNextPath(const QString &path)
{
    testState().paths.append(path);
}

QString FileDialog::lastProposed()
{
    return testState().lastProposed;
}
