#include "hardware/mamexml.h"

#include "common/commonmessages.h"
#include "common/nativename.h"
#include "common/safename.h"
#include "common/showntext.h"
#include "common/wholenumber.h"
#include "hardware/gamelist.h"
#include "hardware/mameliststart.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QHash>
#include <sys/stat.h>
#include <unistd.h>

int MameInput::buttonsOf(int player) const
{
    if (playerButtons.isEmpty())
        return buttons;
    return player >= 1 && player <= playerButtons.size() ? playerButtons.at(player - 1) : 0;
}

namespace MameXml {

namespace {

constexpr qsizetype ChunkSize = 1 << 20;

enum class Tag
{
    None,
    Game,    // "<game", MAME before 2015
    Machine, // "<machine", every MAME since
    Input,
    Control,
    Port,
};

bool startsWithLower(const char *text, const char *end, const char *word)
{
    for (; *word; ++word, ++text) {
        if (text == end)
            return false;
        const char c = *text >= 'A' && *text <= 'Z' ? char(*text + ('a' - 'A')) : *text;
        if (c != *word)
            return false;
    }
    return true;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The tag a line holds, case ignored: a game start wins over an input line, an
// input line over a control element, a control element over a port.
Tag tagOf(const char *begin, const char *end)
{
    bool input = false;
    bool control = false;
    bool port = false;
    for (const char *p = begin; p < end;) {
        p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        ++p;
        if (startsWithLower(p, end, "game"))
            return Tag::Game;
        if (startsWithLower(p, end, "machine"))
            return Tag::Machine;
        input = input || startsWithLower(p, end, "input");
        control = control || startsWithLower(p, end, "control");
        port = port || (startsWithLower(p, end, "port") && end - p > 4 && isBlank(p[4]));
    }
    return input ? Tag::Input : control ? Tag::Control : port ? Tag::Port : Tag::None;
}

// An attribute written as one: ` name="value"`, blank before it, so that `buttons`
// is not found inside `reqbuttons`.
bool exactAttribute(QStringView line, QLatin1StringView name, QString *value)
{
    const QString key = name + QLatin1String("=\"");
    for (qsizetype at = line.indexOf(key); at >= 0; at = line.indexOf(key, at + 1)) {
        if (at == 0 || !line.at(at - 1).isSpace())
            continue;
        const qsizetype start = at + key.size();
        const qsizetype end = line.indexOf(QLatin1Char('"'), start);
        *value = line.mid(start, end < 0 ? -1 : end - start).toString();
        return true;
    }
    return false;
}

constexpr int Players = 4;

// The input line being read, with the control elements that follow it.
struct Pending
{
    bool active = false;
    QString game;
    int line = 0;
    QString text; // lower case, trimmed
    int controls = 0;
    QString firstType;
    QString firstWays;
    QString firstValue; // the first control element's value by the attribute rule
    int maxButtons = 0;
    QString badButtons;
    std::array<int, Players> playerButtons{};
};

void setNumber(MameInput *input, const char *field, const QString &text, int *number)
{
    if (WholeNumber::read(WholeNumber::Rule::Decimal, text, number) || !input->badField.isEmpty())
        return;
    input->badField = QLatin1String(field);
    input->badValue = text;
}

// The control types of today's list that the GP49-Wiz modes tell apart from the
// old types: a 49-way stick, and a 16-way one (which lights eight directions).
const QString &fortyNineWay()
{
    static const QString type = QStringLiteral("49way");
    return type;
}

const QString &sixteenWay()
{
    static const QString type = QStringLiteral("joy16way");
    return type;
}

// The last line that holds more than blanks: where a message says the reading
// stopped, and whether it closes the list's first element.
class LastLine
{
public:
    // Called for every line of a list of millions: no allocation here.
    void take(int number, const char *begin, const char *end)
    {
        while (begin < end && isBlank(*begin))
            ++begin;
        while (end > begin && isBlank(end[-1]))
            --end;
        if (begin == end)
            return;
        m_number = number;
        m_headSize = qMin<qsizetype>(end - begin, HeadBytes);
        std::memcpy(m_head.data(), begin, size_t(m_headSize));
        if (m_closing.isEmpty())
            findRoot(begin, end);
        m_closed = !m_closing.isEmpty() && end - begin >= m_closing.size() &&
                   QByteArrayView(end - m_closing.size(), m_closing.size())
                           .compare(m_closing, Qt::CaseInsensitive) == 0;
    }

    bool any() const { return m_number > 0; }
    bool closed() const { return m_closed; }
    // The closing tag the list needs: "</mame>" for MAME's own.
    QString closing() const
    {
        return m_closing.isEmpty() ? QStringLiteral("</mame>") : QString::fromLatin1(m_closing);
    }
    // "The last line read is line 12: <text>"
    QString said() const
    {
        return QStringLiteral("The last line read is line %1: %2")
            .arg(m_number)
            .arg(ShownText::cut(QString::fromUtf8(m_head.data(), m_headSize)));
    }

private:
    // Enough of a line to show its readable length whatever its characters.
    static constexpr qsizetype HeadBytes = 4 * ShownText::readableLength + 4;

    // The list's first element: the first tag that is neither the XML declaration
    // nor part of the document type.
    void findRoot(const char *begin, const char *end)
    {
        for (const char *p = begin; p + 1 < end; ++p) {
            if (*p != '<' || !std::isalpha(static_cast<unsigned char>(p[1])))
                continue;
            const char *name = p + 1;
            const char *stop = name;
            while (stop < end && (std::isalnum(static_cast<unsigned char>(*stop)) || *stop == '_' ||
                                  *stop == '-' || *stop == '.' || *stop == ':'))
                ++stop;
            m_closing = "</" + QByteArray(name, stop - name).toLower() + '>';
            return;
        }
    }

    int m_number = 0;
    std::array<char, HeadBytes> m_head{};
    qsizetype m_headSize = 0;
    QByteArray m_closing;
    bool m_closed = false;
};

class Reader
{
public:
    explicit Reader(MameList *list) : m_list(list) {}

    void line(const char *begin, const char *end)
    {
        ++m_line;
        m_last.take(m_line, begin, end);
        const Tag tag = tagOf(begin, end);
        if (tag == Tag::None)
            return;
        const QString text = QString::fromUtf8(begin, end - begin).toLower().trimmed();
        switch (tag) {
        case Tag::Game:
        case Tag::Machine:
            finish();
            startGame(text, tag == Tag::Machine);
            break;
        case Tag::Input:
            finish();
            if (m_skipped)
                break;
            m_pending.active = true;
            m_pending.game = m_game;
            m_pending.line = m_line;
            m_pending.text = text;
            break;
        case Tag::Control:
            control(text);
            break;
        case Tag::Port: {
            QString portTag;
            if (exactAttribute(text, QLatin1StringView("tag"), &portTag) && portTag.contains(fortyNineWay()))
                m_fortyNineWay = true;
            break;
        }
        case Tag::None:
            break;
        }
    }

    // The input line read last is complete.
    void finish()
    {
        if (!m_pending.active)
            return;
        MameInput input;
        input.game = m_pending.game;
        input.line = m_pending.line;
        input.modern = m_machine;
        const QString &text = m_pending.text;
        const bool named = text.contains(QLatin1String("control=\""));
        QString players;
        QString coins;
        QString buttons;
        if (!named && (m_machine || m_pending.controls > 0)) {
            // Each player's controls in elements of their own: the game's first one
            // gives the type, the largest count of buttons among them the buttons.
            input.control = m_pending.controls > 0
                                ? shared(controlType(m_pending.firstType, m_pending.firstWays))
                                : QString();
            input.gp49 = input.control;
            if (!exactAttribute(text, QLatin1StringView("players"), &players))
                players = QStringLiteral("0");
            if (!exactAttribute(text, QLatin1StringView("coins"), &coins))
                coins = QStringLiteral("0");
            const bool lineButtons = exactAttribute(text, QLatin1StringView("buttons"), &buttons);
            if (!lineButtons)
                buttons = m_pending.badButtons.isEmpty() ? QString::number(m_pending.maxButtons)
                                                         : m_pending.badButtons;
            if (m_machine)
                modernRules(&input, !lineButtons);
        } else {
            input.control = shared(attribute(text, QLatin1StringView("control")));
            // A control element after a line that names its type is the one the
            // joystick modes follow.
            input.gp49 = m_pending.controls > 0 ? shared(m_pending.firstValue) : input.control;
            players = attribute(text, QLatin1StringView("players"));
            coins = attribute(text, QLatin1StringView("coins"));
            buttons = attribute(text, QLatin1StringView("buttons"));
        }
        setNumber(&input, "players", players, &input.players);
        setNumber(&input, "coins", coins, &input.coins);
        setNumber(&input, "buttons", buttons, &input.buttons);
        m_list->inputs.append(input);
        m_pending = Pending();
    }

    const QString &game() const { return m_game; }
    int lineCount() const { return m_line; }
    bool sawGame() const { return m_sawGame; }
    const LastLine &last() const { return m_last; }

private:
    void startGame(const QString &text, bool machine)
    {
        const QLatin1StringView key("name=\"");
        const qsizetype at = text.indexOf(key);
        const qsizetype start = at + key.size();
        const qsizetype quote = at < 0 ? -1 : text.indexOf(QLatin1Char('"'), start);
        m_game =
            at < 0 ? QString() : decodeEntities(text.mid(start, quote < 0 ? -1 : quote - start)).toLower();
        m_machine = machine;
        m_sawGame = true;
        m_fortyNineWay = false;
        m_skipped = true;
        if (machine && !isGame(text)) {
            ++m_list->notGames;
            return;
        }
        QString reason;
        if (!SafeName::isSafe(m_game, &reason)) {
            m_list->skippedNames.append(ShownText::cut(m_game) + QStringLiteral(": ") + reason);
            return;
        }
        m_skipped = false;
        m_list->games.append(m_game);
    }

    // Today's list marks what is no game to play.
    static bool isGame(const QString &text)
    {
        QString value;
        const auto is = [&](const char *name, const char *wanted) {
            return exactAttribute(text, QLatin1StringView(name), &value) && value == QLatin1String(wanted);
        };
        return !is("isdevice", "yes") && !is("isbios", "yes") && !is("runnable", "no");
    }

    // The joystick and the buttons of a game of today's list.
    void modernRules(MameInput *input, bool buttonsPerPlayer)
    {
        if (m_fortyNineWay) {
            input->control = shared(QStringLiteral("joy8way"));
            input->gp49 = fortyNineWay();
        } else if (m_pending.firstType == QLatin1String("joy") &&
                   m_pending.firstWays == QLatin1String("16")) {
            input->gp49 = sixteenWay();
        }
        if (buttonsPerPlayer && m_pending.badButtons.isEmpty())
            input->playerButtons = QList<int>(m_pending.playerButtons.begin(), m_pending.playerButtons.end());
    }

    void control(const QString &text)
    {
        if (!m_pending.active)
            return;
        if (m_pending.controls++ == 0) {
            exactAttribute(text, QLatin1StringView("type"), &m_pending.firstType);
            exactAttribute(text, QLatin1StringView("ways"), &m_pending.firstWays);
            m_pending.firstValue = attribute(text, QLatin1StringView("control"));
        }
        QString buttons;
        if (!exactAttribute(text, QLatin1StringView("buttons"), &buttons))
            return;
        int count = 0;
        if (!WholeNumber::read(WholeNumber::Rule::Decimal, buttons, &count)) {
            if (m_pending.badButtons.isEmpty())
                m_pending.badButtons = buttons;
            return;
        }
        m_pending.maxButtons = qMax(m_pending.maxButtons, count);
        // An element without a player is the first player's.
        int player = 1;
        QString playerText;
        if (exactAttribute(text, QLatin1StringView("player"), &playerText) &&
            !WholeNumber::read(WholeNumber::Rule::Decimal, playerText, &player))
            return;
        if (player >= 1 && player <= Players) {
            int &own = m_pending.playerButtons[size_t(player - 1)];
            own = qMax(own, count);
        }
    }

    // Some forty thousand games share a handful of control types: one copy each.
    QString shared(const QString &type)
    {
        auto found = m_types.constFind(type);
        if (found == m_types.cend())
            found = m_types.insert(type, type);
        return found.value();
    }

    MameList *m_list;
    Pending m_pending;
    QString m_game;
    bool m_machine = false;
    bool m_sawGame = false;
    // The current game is left out: its input line is not read.
    bool m_skipped = false;
    // The current game has a port tagged "49WAY".
    bool m_fortyNineWay = false;
    int m_line = 0;
    LastLine m_last;
    QHash<QString, QString> m_types;
};

QString shownPath(const QString &path)
{
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

// Whether what was read is a list to use; the reason in *error when not.
Outcome check(const Reader &reader, const MameList &list, const QString &path, QString *error)
{
    const LastLine &last = reader.last();
    if (!last.any()) {
        *error = QStringLiteral("%1 is empty: it is not MAME's XML list.").arg(shownPath(path));
        return Outcome::Failed;
    }
    if (!reader.sawGame()) {
        *error = QStringLiteral("%1 is not MAME's XML list: it holds no <game> or <machine> element. %2")
                     .arg(shownPath(path), last.said());
        return Outcome::Failed;
    }
    if (list.inputs.isEmpty()) {
        *error = QStringLiteral("%1 holds no game with an input line: there is nothing to set up from it. %2")
                     .arg(shownPath(path), last.said());
        // The games it holds may all have been left out.
        const QString note = leftOut(list);
        if (!note.isEmpty())
            *error += QStringLiteral("\n") + note;
        return Outcome::Failed;
    }
    if (!last.closed()) {
        *error = QStringLiteral("%1 was cut short: its last element is not closed (%2 is missing). %3")
                     .arg(shownPath(path), last.closing(), last.said());
        return Outcome::Truncated;
    }
    return Outcome::Read;
}

} // namespace

bool open(const QString &path, QFile *file, QString *error)
{
    const QByteArray native = NativeName::encode(path);
    auto refuse = [&](const QString &reason) {
        *error = CommonMessages::text(CommonMessages::cannotOpen).arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    auto refuseCode = [&](int code) {
        if (code != ENOENT)
            return refuse(QString::fromLocal8Bit(std::strerror(code)));
        // A link to nothing is no missing file: the user named something.
        struct stat link
        {
        };
        if (::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
            QByteArray target(4096, Qt::Uninitialized);
            const ssize_t length = ::readlink(native.constData(), target.data(), size_t(target.size()));
            target.truncate(qMax<ssize_t>(length, 0));
            return refuse(CommonMessages::text(CommonMessages::linkToNothing)
                              .arg(QDir::toNativeSeparators(NativeName::decode(target))));
        }
        *error = notFound(path);
        return false;
    };
    struct stat named
    {
    };
    if (::stat(native.constData(), &named) != 0)
        return refuseCode(errno);
    // A FIFO is opened as its reader waits for MAME; anything else without waiting,
    // and looked at once open, so that nothing is swapped in between.
    const bool fifo = S_ISFIFO(named.st_mode);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | (fifo ? 0 : O_NONBLOCK));
    if (fd < 0)
        return refuseCode(errno);
    struct stat opened
    {
    };
    QString reason;
    if (::fstat(fd, &opened) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    else if (S_ISDIR(opened.st_mode))
        reason = CommonMessages::text(CommonMessages::isFolder);
    else if (!S_ISREG(opened.st_mode) && !(fifo && S_ISFIFO(opened.st_mode)))
        reason = CommonMessages::text(CommonMessages::notPlainFile);
    if (!reason.isEmpty()) {
        ::close(fd);
        return refuse(reason);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(file->errorString());
    }
    return true;
}

Outcome read(const QString &path, MameList *list, QString *error, const Progress &progress)
{
    QFile file;
    if (!open(path, &file, error))
        return Outcome::Failed;
    return read(file, path, list, error, progress);
}

Outcome read(QIODevice &file, const QString &path, MameList *list, QString *error, const Progress &progress)
{
    const qint64 size = file.isSequential() ? 0 : file.size();
    Reader reader(list);
    QString notList;
    const LinesEnd end = readLines(
        file, [&reader](const char *begin, const char *lineEnd) { reader.line(begin, lineEnd); },
        [&](qint64 done) { return !progress || progress(done, size, reader.game()); }, &notList);
    switch (end) {
    case LinesEnd::Done:
        break;
    case LinesEnd::NotList:
        *error = QStringLiteral("%1 is not MAME's XML list: %2.").arg(shownPath(path), notList);
        return Outcome::Failed;
    case LinesEnd::LineTooLong:
        *error = QStringLiteral("Line %1 of %2 is longer than %3 MB: it is not a line MAME writes.")
                     .arg(reader.lineCount() + 1)
                     .arg(shownPath(path))
                     .arg(MaxLineBytes >> 20);
        return Outcome::Failed;
    case LinesEnd::ReadFailed:
        *error = QStringLiteral("Cannot read file \"%1\": %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return Outcome::Failed;
    case LinesEnd::Stopped:
        reader.finish();
        return Outcome::Cancelled;
    }
    reader.finish();
    return check(reader, *list, path, error);
}

LinesEnd readLines(QIODevice &device, const std::function<void(const char *begin, const char *end)> &line,
                   const std::function<bool(qint64 done)> &piece, QString *notList)
{
    MameListStart head;
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    // A line and its CR LF.
    const qsizetype longest = MaxLineBytes + 2;
    qsizetype kept = 0; // the start of a line whose end is not read yet
    qint64 done = 0;
    for (;;) {
        if (kept == buffer.size()) {
            if (buffer.size() >= longest)
                return LinesEnd::LineTooLong;
            buffer.resize(qMin(buffer.size() * 2, longest)); // a line longer than a chunk
        }
        const qint64 got = device.read(buffer.data() + kept, buffer.size() - kept);
        if (got < 0)
            return LinesEnd::ReadFailed;
        // A pipe or socket with nothing yet is not its end.
        if (got == 0 && !device.atEnd() && device.waitForReadyRead(-1))
            continue;
        if (head.verdict() == MameListStart::Verdict::Undecided &&
            head.take(buffer.constData() + kept, qsizetype(got)) == MameListStart::Verdict::NotList) {
            if (notList)
                *notList = head.reason();
            return LinesEnd::NotList;
        }
        done += got;
        const char *data = buffer.constData();
        const char *end = data + kept + got;
        const char *start = data;
        if (got == 0) {
            // The last line needs no line end.
            if (start < end)
                line(start, end[-1] == '\r' ? end - 1 : end);
            return LinesEnd::Done;
        }
        for (;;) {
            const char *newline = static_cast<const char *>(std::memchr(start, '\n', size_t(end - start)));
            if (!newline)
                break;
            line(start, newline > start && newline[-1] == '\r' ? newline - 1 : newline);
            start = newline + 1;
        }
        kept = end - start;
        std::memmove(buffer.data(), start, size_t(kept));
        if (!piece(done))
            return LinesEnd::Stopped;
    }
}

QString decodeEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const std::array<std::pair<const char *, char>, 5> named{{
        {"amp", '&'},
        {"lt", '<'},
        {"gt", '>'},
        {"quot", '"'},
        {"apos", '\''},
    }};
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const qsizetype semicolon = c == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i) : -1;
        if (semicolon < 0 || semicolon - i > 10) {
            out.append(c);
            continue;
        }
        const QStringView entity = QStringView(text).mid(i + 1, semicolon - i - 1);
        bool done = false;
        for (const auto &[name, value] : named) {
            if (entity == QLatin1String(name)) {
                out.append(QLatin1Char(value));
                done = true;
            }
        }
        if (!done && entity.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex =
                entity.size() > 1 && (entity.at(1) == QLatin1Char('x') || entity.at(1) == QLatin1Char('X'));
            const uint code = entity.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            // A surrogate stands for no character (and would stand for a raw byte of a name).
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t point = code;
                out.append(QString::fromUcs4(&point, 1));
                done = true;
            }
        }
        if (!done) {
            out.append(c);
            continue;
        }
        i = semicolon;
    }
    return out;
}

QString notFound(const QString &path)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(" not found!");
}

QString notGamesNote(int count)
{
    if (count == 0)
        return {};
    return QStringLiteral("%1 device(s), BIOS set(s) and machine(s) that do not run were left out.")
        .arg(count);
}

QString leftOut(const MameList &list)
{
    QStringList notes{GameList::skippedNote(list.skippedNames), notGamesNote(list.notGames)};
    notes.removeAll(QString());
    return notes.join(QLatin1Char(' '));
}

QString attribute(QStringView line, QLatin1StringView name)
{
    const qsizetype at = line.indexOf(name + QLatin1String("=\""));
    const qsizetype open = line.indexOf(QLatin1Char('"'), at < 0 ? 0 : at);
    if (open < 0)
        return {};
    const qsizetype close = line.indexOf(QLatin1Char('"'), open + 1);
    return line.mid(open + 1, close < 0 ? -1 : close - open - 1).toString();
}

QString controlType(const QString &type, const QString &ways)
{
    // The old lists' types, and the kinds of control that keep their name.
    static const QStringList kept{
        QStringLiteral("joy2way"),       QStringLiteral("vjoy2way"),      QStringLiteral("joy4way"),
        QStringLiteral("joy8way"),       QStringLiteral("doublejoy2way"), QStringLiteral("vdoublejoy2way"),
        QStringLiteral("doublejoy4way"), QStringLiteral("doublejoy8way"), QStringLiteral("wheel"),
        QStringLiteral("stick"),         QStringLiteral("paddle"),        QStringLiteral("dial"),
        QStringLiteral("trackball"),     QStringLiteral("lightgun"),      QStringLiteral("pedal"),
        QStringLiteral("keypad"),        QStringLiteral("keyboard"),
    };
    if (kept.contains(type))
        return type;
    QString prefix;
    if (type == QLatin1String("joy"))
        prefix = QStringLiteral("joy");
    else if (type == QLatin1String("doublejoy") || type == QLatin1String("triplejoy"))
        prefix = QStringLiteral("doublejoy");
    else
        return {};

    struct Ways
    {
        const char *ways;
        const char *suffix;
    };
    // MAME writes the sticks whose diagonals count half as "3 (half4)" and
    // "5 (half8)", and one kind of 2-way stick as strange2.
    static constexpr std::array<Ways, 11> table{{
        {"8", "8way"},
        {"16", "8way"},
        {"5", "8way"},
        {"5 (half8)", "8way"},
        {"4", "4way"},
        {"3", "4way"},
        {"3 (half4)", "4way"},
        {"2", "2way"},
        {"1", "2way"},
        {"strange2", "2way"},
        {"vertical2", "2way"},
    }};
    for (const Ways &row : table) {
        if (ways == QLatin1String(row.ways)) {
            const QString vertical = ways == QLatin1String("vertical2") ? QStringLiteral("v") : QString();
            return vertical + prefix + QLatin1String(row.suffix);
        }
    }
    // A joystick whose ways are not given names no type the tables know.
    return type;
}

} // namespace MameXml
