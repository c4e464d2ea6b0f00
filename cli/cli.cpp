#include "cli.h"

#include "common/showntext.h"
#include "common/textfile.h"

#include <cerrno>
#include <cstdio>
#include <limits>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <unistd.h>

Cli::Cli(QString frontEndFolder) : m_frontEndFolder(std::move(frontEndFolder)) {}

void Cli::writeBytes(const QByteArray &bytes)
{
    // Past a lost part, the rest would only make the output look whole.
    if (m_outputError != 0)
        return;
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        outputFailed(errno);
}

void Cli::outputFailed(int error)
{
    m_outputError = error != 0 ? error : EIO;
}

int Cli::finish(int status)
{
    endProgress();
    if (status == Success && !m_stdoutCopy.isEmpty()) {
        QByteArray bytes;
        QString message;
        if (TextFile::readBytes(m_stdoutCopy, &bytes, &message, std::numeric_limits<qint64>::max()))
            writeBytes(bytes);
        else if (QFileInfo::exists(m_stdoutCopy)) {
            error(message);
            status = Failure;
        }
    }
    if (status == Success && m_json && !m_written.isEmpty()) {
        QJsonArray written;
        for (const QString &path : std::as_const(m_written))
            written.append(QDir::toNativeSeparators(relativePath(path)));
        printJson(QJsonObject{{QStringLiteral("written"), written}});
    }
    // Some file systems report a failed write only when the file is closed.
    errno = 0;
    if (std::fflush(stdout) != 0 && m_outputError == 0)
        outputFailed(errno);
    errno = 0;
    if (std::fclose(stdout) != 0 && m_outputError == 0)
        outputFailed(errno);
    if (m_outputError == 0)
        return status;
    error(QStringLiteral("cannot write to standard output (%1); the output is incomplete")
              .arg(qt_error_string(m_outputError)));
    return status == Success ? Failure : status;
}

void Cli::print(const QString &text)
{
    writeBytes(text.toUtf8() + '\n');
}

void Cli::error(const QString &text)
{
    // A name from a file that a message did not escape still never drives the
    // terminal (an escape sequence that clears it or sets its title): every control
    // character but the message's own line breaks is written out.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = ShownText::escaped(line);
    const QByteArray line = "zorbitctl: " + shown(lines.join(QLatin1Char('\n'))).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

bool Cli::printLines(const QStringList &lines, const QString &fileName)
{
    QByteArray bytes;
    QString message;
    if (!TextFile::encodeLines(lines, &bytes, &message, fileName)) {
        error(message);
        return false;
    }
    writeBytes(bytes);
    return true;
}

bool Cli::readSucceeded(ConfigReadResult result, const QString &path, const QString &message)
{
    switch (result) {
    case ConfigReadResult::Read:
        return true;
    case ConfigReadResult::Missing:
        error(QStringLiteral("no file \"%1\"").arg(QDir::toNativeSeparators(path)));
        return false;
    case ConfigReadResult::Failed:
        error(message);
        return false;
    }
    return false;
}

void Cli::printWritten(const QString &path)
{
    if (m_json) {
        m_written.append(path);
        return;
    }
    print(escaped(QDir::toNativeSeparators(relativePath(path))));
}

QString Cli::relativePath(const QString &path) const
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString relative = QDir(m_frontEndFolder).relativeFilePath(absolute);
    const bool inside = !relative.startsWith(QLatin1String("../")) && relative != QLatin1String("..") &&
                        !QDir::isAbsolutePath(relative);
    return inside ? relative : absolute;
}

QString Cli::escaped(const QString &name)
{
    return ShownText::escaped(name);
}

void Cli::printJson(const QJsonObject &object)
{
    writeBytes(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

bool Cli::makeSpool()
{
    if (!m_spool)
        m_spool = std::make_unique<QTemporaryDir>();
    if (m_spool->isValid())
        return true;
    error(QStringLiteral("cannot make a temporary folder: %1").arg(m_spool->errorString()));
    return false;
}

bool Cli::input(const QString &given, QString *path)
{
    if (!isStandard(given)) {
        *path = given;
        return true;
    }
    // Standard input is read once, whole, under the limit of any cabinet file; the
    // readers then take the copy as they take a file, with the same rules.
    if (m_stdinCopy.isEmpty()) {
        QByteArray bytes;
        QString message;
        if (!TextFile::readOpen(STDIN_FILENO, QStringLiteral("standard input"), &bytes, &message)) {
            error(message);
            return false;
        }
        if (!makeSpool())
            return false;
        m_stdinCopy = m_spool->filePath(QStringLiteral("stdin"));
        if (!TextFile::writeBytes(m_stdinCopy, bytes, &message)) {
            error(message);
            return false;
        }
    }
    *path = m_stdinCopy;
    return true;
}

QString Cli::output(const QString &given)
{
    if (!isStandard(given))
        return given;
    if (m_stdoutCopy.isEmpty() && makeSpool())
        m_stdoutCopy = m_spool->filePath(QStringLiteral("stdout"));
    return m_stdoutCopy.isEmpty() ? given : m_stdoutCopy;
}

QString Cli::shown(QString text) const
{
    for (const auto &[copy, name] : {std::pair{m_stdinCopy, QStringLiteral("standard input")},
                                     std::pair{m_stdoutCopy, QStringLiteral("standard output")}}) {
        if (!copy.isEmpty())
            text.replace(QDir::toNativeSeparators(copy), name);
    }
    return text;
}

void Cli::progress(qint64 done, qint64 total, const QString &current)
{
    if (m_quiet || !::isatty(STDERR_FILENO))
        return;
    // A terminal redrawn more than a few times a second only slows the work.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_progressShown && now - m_progressAt < 100 && done < total)
        return;
    m_progressAt = now;
    QString line = total > 0 ? QStringLiteral("%1/%2 (%3%)").arg(done).arg(total).arg(done * 100 / total)
                             : QString::number(done);
    if (!current.isEmpty())
        line += QLatin1Char(' ') + ShownText::cut(current);
    const QByteArray bytes = "\r\033[K" + line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    m_progressShown = true;
}

void Cli::endProgress()
{
    if (!m_progressShown)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    m_progressShown = false;
}

bool CliCall::isSet(const char *name) const
{
    const QString key = QLatin1String(name);
    return switches.contains(key) || values.contains(key);
}

QString CliCall::value(const char *name) const
{
    return values.value(QLatin1String(name));
}
