#include "cli.h"

#include "common/commonmessages.h"
#include "common/frontendpath.h"
#include "common/nativename.h"
#include "common/showntext.h"
#include "common/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the system says of the file `path` names, every link followed.
bool statOf(const QString &path, struct stat *st)
{
    return !path.isEmpty() && ::stat(NativeName::encode(path).constData(), st) == 0;
}

// Writes `bytes` through the device or FIFO at `path` (`given` in messages) as the
// shell opens an output: no file made, nothing cut off, and the name followed by
// the system itself, so that the `/dev/fd/63` of a `>(...)` reaches its pipe. A
// name that is no longer a device or a FIFO is left alone.
bool writeStream(const QString &path, const QString &given, const QByteArray &bytes, QString *error)
{
    auto fail = [&](const QString &reason) {
        *error =
            CommonMessages::text(CommonMessages::cannotWrite).arg(QDir::toNativeSeparators(given), reason);
        return false;
    };
    const int fd = ::open(NativeName::encode(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(qt_error_string(errno));
    struct stat opened
    {
    };
    if (::fstat(fd, &opened) != 0 || S_ISREG(opened.st_mode) || S_ISDIR(opened.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("it is no longer a device or a FIFO"));
    }
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int code = written < 0 ? errno : ENOSPC;
            ::close(fd);
            return fail(qt_error_string(code));
        }
        data += written;
        left -= written;
    }
    if (::close(fd) != 0 && errno != EINTR)
        return fail(qt_error_string(errno));
    return true;
}

} // namespace

Cli::Cli(QString frontEndFolder) : m_frontEndFolder(std::move(frontEndFolder)) {}

void Cli::writeBytes(const QByteArray &bytes)
{
    // Past a lost part, the rest would only make the output look whole.
    if (m_outputError != 0)
        return;
    if (m_stdoutClosed) {
        outputFailed(EBADF);
        return;
    }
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
    if (status == Success && !deliver())
        status = Failure;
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
    if (m_stdoutClosed)
        error(QStringLiteral("standard output is closed: what the command prints is lost"));
    else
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
    QString file = path;
    for (const Spooled &out : std::as_const(m_spooled)) {
        if (out.copy == path && !out.given.isEmpty())
            file = out.target;
    }
    if (m_json) {
        m_written.append(file);
        return;
    }
    print(escaped(QDir::toNativeSeparators(relativePath(file))));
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

bool Cli::copyInput(int fd, const QString &name, const QString &copyName, QString *copy)
{
    // Read once, whole, under the limit of any cabinet file; the readers then take
    // the copy as they take a file, with the same rules.
    QByteArray bytes;
    QString message;
    if (!TextFile::readOpen(fd, name, &bytes, &message)) {
        error(message);
        return false;
    }
    if (!makeSpool())
        return false;
    *copy = m_spool->filePath(copyName);
    if (!TextFile::writeBytes(*copy, bytes, &message)) {
        error(message);
        return false;
    }
    return true;
}

bool Cli::input(const QString &given, QString *path)
{
    if (isStandard(given)) {
        if (m_stdinClosed) {
            error(QStringLiteral("standard input is closed: there is nothing to read"));
            return false;
        }
        if (m_stdinCopy.isEmpty() &&
            !copyInput(STDIN_FILENO, QStringLiteral("standard input"), QStringLiteral("stdin"), &m_stdinCopy))
            return false;
        *path = m_stdinCopy;
        return true;
    }
    // A pipe named as a file (the `/dev/fd/63` of a `<(...)`, a FIFO) is read as
    // standard input is; any other name is the reader's to open.
    const QString target = FrontEndPath::resolve(given, m_frontEndFolder);
    struct stat named
    {
    };
    if (!statOf(target, &named) || !S_ISFIFO(named.st_mode)) {
        *path = given;
        return true;
    }
    for (const auto &[copy, name] : std::as_const(m_inputCopies)) {
        if (name == given) {
            *path = copy;
            return true;
        }
    }
    const int fd = ::open(NativeName::encode(target).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error(CommonMessages::text(CommonMessages::cannotOpen)
                  .arg(QDir::toNativeSeparators(given), qt_error_string(errno)));
        return false;
    }
    QString copy;
    const bool copied = copyInput(fd, given, QStringLiteral("input%1").arg(m_inputCopies.size() + 1), &copy);
    ::close(fd);
    if (!copied)
        return false;
    m_inputCopies.append({copy, given});
    *path = copy;
    return true;
}

QString Cli::spool(const QString &given, const QString &target, const DiskFile::SaveRules &rules)
{
    if (!makeSpool())
        return {};
    Spooled out;
    out.copy = m_spool->filePath(QStringLiteral("output%1").arg(m_spooled.size() + 1));
    out.given = given;
    out.target = target;
    out.rules = rules;
    m_spooled.append(out);
    return out.copy;
}

QString Cli::output(const QString &given)
{
    if (isStandard(given)) {
        if (m_stdoutCopy.isEmpty())
            m_stdoutCopy = spool({}, {}, {});
        return m_stdoutCopy.isEmpty() ? given : m_stdoutCopy;
    }
    for (const Spooled &out : std::as_const(m_spooled)) {
        if (out.copy == given)
            return given;
    }
    const QString target = FrontEndPath::resolve(given, m_frontEndFolder);
    struct stat named
    {
    };
    // A new file, or a name the layer refuses (a folder, a link to nothing): the
    // writer's save says what it is.
    if (!statOf(target, &named) || S_ISDIR(named.st_mode))
        return given;
    struct stat standard
    {
    };
    if (!m_stdoutClosed && ::fstat(STDOUT_FILENO, &standard) == 0 && standard.st_dev == named.st_dev &&
        standard.st_ino == named.st_ino)
        return output(QStringLiteral("-"));
    DiskFile::SaveRules rules = saveRules();
    if (S_ISCHR(named.st_mode) || S_ISBLK(named.st_mode) || S_ISFIFO(named.st_mode))
        rules.stream = true;
    else if (!S_ISREG(named.st_mode) || !m_force)
        return given;
    const QString copy = spool(given, target, rules);
    return copy.isEmpty() ? given : copy;
}

bool Cli::isStream(const QString &path) const
{
    if (isStandard(path) || (!m_stdoutCopy.isEmpty() && path == m_stdoutCopy))
        return true;
    return std::any_of(m_spooled.cbegin(), m_spooled.cend(),
                       [&](const Spooled &out) { return out.copy == path && out.rules.stream; });
}

QString Cli::outputName(const QString &path) const
{
    for (const Spooled &out : m_spooled) {
        if (out.copy == path && !out.given.isEmpty())
            return out.target;
    }
    return path;
}

bool Cli::deliver()
{
    // What a command writes is read back whole; a copy the command did not write
    // (it wrote elsewhere, or nothing) is passed over.
    auto take = [this](const QString &copy, QByteArray *bytes) {
        QString message;
        FileRecord record;
        if (TextFile::readBytes(copy, bytes, &message, std::numeric_limits<qint64>::max(), &record))
            return 1;
        if (record.missing())
            return 0;
        error(message);
        return -1;
    };
    // Devices and FIFOs first: the bytes they refuse leave the files as they were.
    QList<Spooled *> waiting;
    for (Spooled &out : m_spooled) {
        if (!out.sent && !out.given.isEmpty())
            waiting.append(&out);
    }
    std::stable_partition(waiting.begin(), waiting.end(),
                          [](const Spooled *out) { return out->rules.stream; });
    DiskFile::SaveBatch batch;
    QString message;
    for (Spooled *out : std::as_const(waiting)) {
        out->sent = true;
        QByteArray bytes;
        const int taken = take(out->copy, &bytes);
        if (taken < 0)
            return false;
        if (taken == 0)
            continue;
        const bool written = out->rules.stream
                                 ? writeStream(out->target, out->given, bytes, &message)
                                 : batch.stage(out->target, bytes, &message, nullptr, out->rules);
        if (!written) {
            error(message);
            return false;
        }
    }
    if (!batch.commit(&message)) {
        error(message);
        return false;
    }
    for (Spooled &out : m_spooled) {
        if (out.sent || !out.given.isEmpty())
            continue;
        // Sent once: what a command prints after this goes on after it.
        out.sent = true;
        QByteArray bytes;
        const int taken = take(out.copy, &bytes);
        if (taken < 0)
            return false;
        if (taken > 0)
            writeBytes(bytes);
        if (m_outputError != 0)
            return false;
    }
    return true;
}

DiskFile::SaveRules Cli::saveRules() const
{
    DiskFile::SaveRules rules;
    rules.force = m_force;
    return rules;
}

bool Cli::isThere(const QString &path)
{
    struct stat st
    {
    };
    return !path.isEmpty() && ::lstat(NativeName::encode(path).constData(), &st) == 0 && !isFolder(path);
}

bool Cli::isFolder(const QString &path)
{
    struct stat st
    {
    };
    return statOf(path, &st) && S_ISDIR(st.st_mode);
}

QString Cli::shown(QString text) const
{
    QList<std::pair<QString, QString>> copies{{m_stdinCopy, QStringLiteral("standard input")},
                                              {m_stdoutCopy, QStringLiteral("standard output")}};
    copies.append(m_inputCopies);
    for (const Spooled &out : m_spooled) {
        if (!out.given.isEmpty())
            copies.append({out.copy, out.given});
    }
    for (const auto &[copy, name] : std::as_const(copies)) {
        if (!copy.isEmpty())
            text.replace(QDir::toNativeSeparators(copy), QDir::toNativeSeparators(name));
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
