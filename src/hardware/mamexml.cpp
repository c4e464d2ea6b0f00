#include "hardware/mamexml.h"

#include "common/wholenumber.h"

#include <array>
#include <cstring>
#include <QDir>
#include <QFile>
#include <QHash>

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

// The tag a line holds, case ignored: a game start wins over an input line, an
// input line over a control element.
Tag tagOf(const char *begin, const char *end)
{
    bool input = false;
    bool control = false;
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
    }
    return input ? Tag::Input : control ? Tag::Control : Tag::None;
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

// The input line being read, with the control elements that follow it.
struct Pending
{
    bool active = false;
    bool machine = false; // its game started with "<machine"
    QString game;
    int line = 0;
    QString text; // lower case, trimmed
    int controls = 0;
    QString firstType;
    QString firstWays;
    QString firstValue; // the first control element's value by the attribute rule
    int maxButtons = 0;
    QString badButtons;
};

void setNumber(MameInput *input, const char *field, const QString &text, int *number)
{
    if (WholeNumber::read(WholeNumber::Rule::Decimal, text, number) || !input->badField.isEmpty())
        return;
    input->badField = QLatin1String(field);
    input->badValue = text;
}

class Reader
{
public:
    explicit Reader(MameList *list) : m_list(list) {}

    void line(const char *begin, const char *end)
    {
        ++m_line;
        const Tag tag = tagOf(begin, end);
        if (tag == Tag::None)
            return;
        const QString text = QString::fromUtf8(begin, end - begin).toLower().trimmed();
        switch (tag) {
        case Tag::Game:
        case Tag::Machine: {
            finish();
            const QLatin1StringView key("name=\"");
            const qsizetype at = text.indexOf(key);
            const qsizetype start = at + key.size();
            const qsizetype quote = at < 0 ? -1 : text.indexOf(QLatin1Char('"'), start);
            m_game = at < 0 ? QString() : text.mid(start, quote < 0 ? -1 : quote - start);
            m_machine = tag == Tag::Machine;
            m_list->games.append(m_game);
            break;
        }
        case Tag::Input:
            finish();
            m_pending.active = true;
            m_pending.machine = m_machine;
            m_pending.game = m_game;
            m_pending.line = m_line;
            m_pending.text = text;
            break;
        case Tag::Control:
            control(text);
            break;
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
        const QString &text = m_pending.text;
        const bool named = text.contains(QLatin1String("control=\""));
        QString players;
        QString coins;
        QString buttons;
        if (!named && (m_pending.machine || m_pending.controls > 0)) {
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
            if (!exactAttribute(text, QLatin1StringView("buttons"), &buttons))
                buttons = m_pending.badButtons.isEmpty() ? QString::number(m_pending.maxButtons)
                                                         : m_pending.badButtons;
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

private:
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
        if (exactAttribute(text, QLatin1StringView("buttons"), &buttons)) {
            int count = 0;
            if (!WholeNumber::read(WholeNumber::Rule::Decimal, buttons, &count)) {
                if (m_pending.badButtons.isEmpty())
                    m_pending.badButtons = buttons;
            } else {
                m_pending.maxButtons = qMax(m_pending.maxButtons, count);
            }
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
    int m_line = 0;
    QHash<QString, QString> m_types;
};

} // namespace

Outcome read(const QString &path, MameList *list, QString *error, const Progress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot open file \"%1\": %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return Outcome::Failed;
    }
    const qint64 size = file.size();
    Reader reader(list);
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    qsizetype kept = 0; // the start of a line whose end is not read yet
    qint64 done = 0;
    for (;;) {
        if (kept == buffer.size())
            buffer.resize(buffer.size() * 2); // a line longer than a chunk
        const qint64 got = file.read(buffer.data() + kept, buffer.size() - kept);
        if (got < 0) {
            *error = QStringLiteral("Cannot read file \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
            return Outcome::Failed;
        }
        done += got;
        const char *data = buffer.constData();
        const char *end = data + kept + got;
        const char *start = data;
        if (got == 0) {
            // The last line needs no line end.
            if (start < end)
                reader.line(start, end[-1] == '\r' ? end - 1 : end);
            break;
        }
        for (;;) {
            const char *newline = static_cast<const char *>(std::memchr(start, '\n', size_t(end - start)));
            if (!newline)
                break;
            const char *lineEnd = newline > start && newline[-1] == '\r' ? newline - 1 : newline;
            reader.line(start, lineEnd);
            start = newline + 1;
        }
        kept = end - start;
        std::memmove(buffer.data(), start, size_t(kept));
        if (progress && !progress(done, size, reader.game())) {
            reader.finish();
            return Outcome::Cancelled;
        }
    }
    reader.finish();
    return Outcome::Read;
}

QString notFound(const QString &path)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(" not found!");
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
    static constexpr std::array<Ways, 9> table{{
        {"8", "8way"},
        {"16", "8way"},
        {"5", "8way"},
        {"strange2", "8way"},
        {"4", "4way"},
        {"3", "4way"},
        {"2", "2way"},
        {"1", "2way"},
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
