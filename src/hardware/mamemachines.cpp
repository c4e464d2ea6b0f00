/*
 * Reads MAME's XML list line by line into MameMachines, a table of small fixed-size records whose
 * strings live elsewhere, and maps control words to MameControl bits. read() passes each line from
 * MameXml::readLines to MameMachinesReader, which gathers the open machine's fields and, at its
 * end tag, appends name, description and parent to one shared string pool, interns year and maker
 * into lists shared by all records, and pushes the record. After the last line the pool and
 * records are shrunk and the name index is built; every failure except an empty list resets the
 * object. machine(), name() and description() turn a record back into strings.
 */
#include "hardware/mamemachines.h"

#include "common/showntext.h"
#include "hardware/mamexml.h"

#include <array>
#include <cstring>
#include <QFile>

namespace MameControl {

namespace {

struct Named
{
    Kind kind;
    const char *word;
};

// word(), fromWord() and words() all read this table, so the filter's option check and help text
// take their words from here.
constexpr std::array<Named, 13> names{{
    {Joy2, "joy2"},
    {VJoy2, "vjoy2"},
    {Joy4, "joy4"},
    {Joy8, "joy8"},
    {Joy16, "joy16"},
    {Joy49, "joy49"},
    {Trackball, "trackball"},
    {Dial, "dial"},
    {Paddle, "paddle"},
    {Lightgun, "lightgun"},
    {Pedal, "pedal"},
    {Stick, "stick"},
    {ButtonsOnly, "buttons"},
}};

} // namespace

QString word(Kind kind)
{
    for (const Named &named : names) {
        if (named.kind == kind)
            return QLatin1String(named.word);
    }
    // Empty for a kind that is not in the table.
    return {};
}

std::uint16_t fromWord(const QString &word)
{
    for (const Named &named : names) {
        if (word == QLatin1String(named.word))
            return named.kind;
    }
    // The --control option treats this 0 as an unknown word.
    return 0;
}

QStringList words()
{
    QStringList all;
    for (const Named &named : names)
        all.append(QLatin1String(named.word));
    return all;
}

} // namespace MameControl

namespace {

// The kind of each control type the LED generation gives a control element.
struct TypeKind
{
    const char *type;
    MameControl::Kind kind;
};

// The two-stick types map to the same bit as one stick, so a double 8-way machine matches
// "--control joy8".
constexpr std::array<TypeKind, 14> typeKinds{{
    {"joy2way", MameControl::Joy2},
    {"vjoy2way", MameControl::VJoy2},
    {"joy4way", MameControl::Joy4},
    {"joy8way", MameControl::Joy8},
    {"doublejoy2way", MameControl::Joy2},
    {"vdoublejoy2way", MameControl::VJoy2},
    {"doublejoy4way", MameControl::Joy4},
    {"doublejoy8way", MameControl::Joy8},
    {"trackball", MameControl::Trackball},
    {"dial", MameControl::Dial},
    {"paddle", MameControl::Paddle},
    {"lightgun", MameControl::Lightgun},
    {"pedal", MameControl::Pedal},
    {"stick", MameControl::Stick},
}};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool equalsLower(QByteArrayView text, const char *word)
{
    const qsizetype size = qsizetype(std::strlen(word));
    // The lengths must agree, so "goodish" does not equal "good"; letters compare without regard
    // to case.
    return text.size() == size && text.compare(QByteArrayView(word, size), Qt::CaseInsensitive) == 0;
}

// The value of ` key="value"` in a line (blank before the key, so that `buttons`
// is not found inside `reqbuttons`); `found` tells an empty value from none.
QByteArrayView attribute(QByteArrayView line, const char *key, bool *found = nullptr)
{
    const qsizetype keySize = qsizetype(std::strlen(key));
    for (qsizetype at = line.indexOf(QByteArrayView(key, keySize)); at >= 0;
         at = line.indexOf(QByteArrayView(key, keySize), at + 1)) {
        const qsizetype equals = at + keySize;
        // Skips a match at the line's start, after a non-blank such as the "req" of "reqbuttons",
        // or not followed directly by `="`: ` buttons="6"` matches, ` buttons = "6"` does not.
        if (at == 0 || !isBlank(line[at - 1]) || equals + 1 >= line.size() || line[equals] != '=' ||
            line[equals + 1] != '"')
            continue;
        const qsizetype start = equals + 2;
        const qsizetype end = line.indexOf('"', start);
        if (found)
            *found = true;
        // Without a closing quote the value runs to the end of the line.
        return line.sliced(start, (end < 0 ? line.size() : end) - start);
    }
    if (found)
        *found = false;
    return {};
}

int number(QByteArrayView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Unparsable, zero and negative numbers all give 0: "x" and "-1" give 0, "4" gives 4.
    return ok && value > 0 ? value : 0;
}

MameStatus statusOf(QByteArrayView text)
{
    // A missing or empty status counts as good; any word other than good or imperfect counts as
    // preliminary.
    if (text.isEmpty() || equalsLower(text, "good"))
        return MameStatus::Good;
    if (equalsLower(text, "imperfect"))
        return MameStatus::Imperfect;
    return MameStatus::Preliminary;
}

// Element text and attribute values as MAME writes them: UTF-8 with the five XML
// entities and numeric character references.
QString elementText(QByteArrayView raw)
{
    return MameXml::decodeEntities(QString::fromUtf8(raw));
}

// The text between `<name>` and `</name>` on one line.
QByteArrayView between(QByteArrayView rest)
{
    const qsizetype open = rest.indexOf('>');
    if (open < 0)
        return {};
    const qsizetype close = rest.indexOf("</", open + 1);
    // Without a closing tag the text runs to the line's end; without any '>' it is empty.
    return rest.sliced(open + 1, (close < 0 ? rest.size() : close) - open - 1);
}

} // namespace

// Reads the list's lines into a MameMachines, one machine at a time.
class MameMachinesReader
{
public:
    explicit MameMachinesReader(MameMachines *machines) : m_machines(machines) {}

    void line(const char *begin, const char *end)
    {
        // Every line is counted, blank or not, so lineCount() and startedLine() are 1-based line
        // numbers of the list.
        ++m_line;
        while (begin < end && isBlank(*begin))
            ++begin;
        // Lines under 3 bytes, or not starting with a tag once blanks are skipped, are ignored,
        // such as text that continues an element from an earlier line.
        if (end - begin < 3 || *begin != '<')
            return;
        const QByteArrayView text(begin + 1, end - begin - 1);
        // One element a line: its name decides.
        switch (text[0]) {
        case 'm':
            if (startsTag(text, "machine"))
                start(text);
            else if (m_open && startsTag(text, "manufacturer"))
                m_manufacturer = elementText(between(text));
            break;
        case 'g':
            if (startsTag(text, "game"))
                start(text);
            break;
        case '/':
            // A closing tag ends only an open machine; one outside a machine is ignored.
            if (m_open && (startsTag(text, "/machine") || startsTag(text, "/game")))
                finish();
            break;
        case 'd':
            if (!m_open)
                break;
            if (startsTag(text, "description")) {
                m_description = elementText(between(text));
            } else if (startsTag(text, "display") && !m_sawDisplay) {
                m_sawDisplay = true;
                const QByteArrayView rotate = attribute(text, "rotate");
                // 90 and 270 degrees are vertical; 0, 180 or no rotate attribute leaves the
                // machine horizontal.
                if (rotate == "90" || rotate == "270")
                    m_record.flags |= MameMachines::Vertical;
            } else if (startsTag(text, "driver")) {
                m_record.status = statusOf(attribute(text, "status"));
                bool found = false;
                const QByteArrayView emulation = attribute(text, "emulation", &found);
                // Without an emulation attribute, emulation takes the driver's status, so the
                // status filter then checks that one status twice.
                m_record.emulation = found ? statusOf(emulation) : m_record.status;
            }
            break;
        case 'y':
            if (m_open && startsTag(text, "year"))
                m_year = elementText(between(text));
            break;
        case 'v':
            // The old lists' orientation.
            if (m_open && startsTag(text, "video") && !m_sawDisplay) {
                m_sawDisplay = true;
                if (equalsLower(attribute(text, "orientation"), "vertical"))
                    m_record.flags |= MameMachines::Vertical;
            }
            break;
        case 'i':
            if (m_open && startsTag(text, "input"))
                input(text);
            break;
        case 'c':
            if (m_open && startsTag(text, "control"))
                control(attribute(text, "type"), attribute(text, "ways"), attribute(text, "buttons"));
            break;
        case 'p':
            // A port whose tag contains "49way", in any case, marks a 49-way stick; finish() adds
            // Joy49 for it.
            if (m_open && startsTag(text, "port") &&
                attribute(text, "tag").toByteArray().toLower().contains("49way"))
                m_fortyNineWay = true;
            break;
        default:
            break;
        }
    }

    bool open() const { return m_open; }
    int lineCount() const { return m_line; }
    int startedLine() const { return m_startedLine; }
    const QString &current() const { return m_name; }

    // Pools the names and descriptions, interns years and makers, and indexes names.
    void close()
    {
        // read() calls this after squeezing the pool, so the index is built once the pooled names
        // no longer move.
        m_machines->m_byName.clear();
        m_machines->m_byName.reserve(m_machines->size());
        for (qsizetype i = 0; i < m_machines->size(); ++i) {
            const MameMachines::Record &record = m_machines->record(i);
            // A name that appears twice maps to its later record, since insert replaces the
            // earlier index.
            m_machines->m_byName.insert(m_machines->pooled(record.name, record.nameSize), i);
        }
    }

private:
    static bool startsTag(QByteArrayView text, const char *name)
    {
        const qsizetype size = qsizetype(std::strlen(name));
        if (text.size() < size || std::memcmp(text.data(), name, size_t(size)) != 0)
            return false;
        // Needs the exact name, case-sensitive, followed by the end, a blank, '>' or '/':
        // "machine" matches `machine name=` but not `machines`.
        return text.size() == size || isBlank(text[size]) || text[size] == '>' || text[size] == '/';
    }

    void start(QByteArrayView text)
    {
        // A new machine while one is open closes the old one first, as if its end tag had been
        // read.
        if (m_open)
            finish();
        m_open = true;
        m_startedLine = m_line;
        m_record = MameMachines::Record();
        // Names and parents are stored lower-cased, which find() and the filters rely on.
        m_name = elementText(attribute(text, "name")).toLower();
        m_cloneOf = elementText(attribute(text, "cloneof")).toLower();
        m_description.clear();
        m_year.clear();
        m_manufacturer.clear();
        m_sawDisplay = false;
        m_fortyNineWay = false;
        m_otherControl = false;
        m_players = 0;
        m_buttons = 0;
        m_controls = 0;
        // Only "yes", in any case, sets one of these flags, and only "no" marks the machine as not
        // runnable.
        const auto yes = [&](const char *key) { return equalsLower(attribute(text, key), "yes"); };
        if (yes("isbios"))
            m_record.flags |= MameMachines::Bios;
        if (yes("isdevice"))
            m_record.flags |= MameMachines::Device;
        if (yes("ismechanical"))
            m_record.flags |= MameMachines::Mechanical;
        if (equalsLower(attribute(text, "runnable"), "no"))
            m_record.flags |= MameMachines::NotRunnable;
        // A machine with nothing inside closes on its own line.
        if (text.trimmed().endsWith("/>"))
            finish();
    }

    void input(QByteArrayView text)
    {
        // With several input lines, the largest player and button counts are kept.
        m_players = qMax(m_players, number(attribute(text, "players")));
        m_buttons = qMax(m_buttons, number(attribute(text, "buttons")));
        // HasInputs needs a player count above 0; buttons alone do not set it.
        if (m_players > 0)
            m_record.flags |= MameMachines::HasInputs;
        // The oldest lists name the control on the input line itself.
        bool named = false;
        // An empty control="" still counts as named and is passed on as an empty type.
        const QByteArrayView type = attribute(text, "control", &named);
        if (named)
            control(type, {}, {});
    }

    void control(QByteArrayView typeBytes, QByteArrayView waysBytes, QByteArrayView buttons)
    {
        // A control's buttons raise the count even when it is only_buttons, which adds no kind.
        m_buttons = qMax(m_buttons, number(buttons));
        const QString type = QString::fromUtf8(typeBytes).toLower();
        const QString ways = QString::fromUtf8(waysBytes).toLower();
        if (type == QLatin1String("only_buttons"))
            return;
        // The GP49-Wiz modes tell a 16-way stick from an 8-way one; so do the filters.
        if (type == QLatin1String("joy") && ways == QLatin1String("16")) {
            m_controls |= MameControl::Joy16;
            return;
        }
        // Other types go through MameXml::controlType with the ways, and the answer is looked up
        // in typeKinds; an answer not in the table marks an other control, which keeps ButtonsOnly
        // off.
        const QString kind = MameXml::controlType(type, ways);
        for (const TypeKind &row : typeKinds) {
            if (kind == QLatin1String(row.type)) {
                m_controls |= row.kind;
                return;
            }
        }
        m_otherControl = true;
    }

    void finish()
    {
        m_open = false;
        MameMachines &machines = *m_machines;
        MameMachines::Record &record = m_record;
        const auto pool = [&](const QString &text, std::uint32_t *at, std::uint16_t *size) {
            // Each string is cut to 65535 characters so its size fits the 16-bit field; its offset
            // is the pool's length before the append.
            const QString kept = text.left(0xFFFF);
            *at = std::uint32_t(machines.m_pool.size());
            *size = std::uint16_t(kept.size());
            machines.m_pool.append(kept);
        };
        pool(m_name, &record.name, &record.nameSize);
        pool(m_description, &record.description, &record.descriptionSize);
        pool(m_cloneOf, &record.cloneOf, &record.cloneOfSize);
        // Trimmed, so " 1981 " and "1981" share one entry.
        record.year = machines.intern(machines.m_years, machines.m_yearIndex, m_year.trimmed());
        // m_yearNumbers runs alongside m_years: it grows only when intern() appended a new year,
        // and holds that year's number, or 0 for text that is not a plain number such as "198?".
        if (machines.m_yearNumbers.size() < size_t(machines.m_years.size())) {
            bool ok = false;
            const int year = machines.m_years.last().toInt(&ok);
            machines.m_yearNumbers.push_back(ok ? year : 0);
        }
        record.manufacturer =
            machines.intern(machines.m_manufacturers, machines.m_manufacturerIndex, m_manufacturer.trimmed());
        std::uint16_t controls = m_controls;
        if (m_fortyNineWay)
            controls |= MameControl::Joy49;
        // ButtonsOnly goes only to a machine with buttons and no control at all, known or not; a
        // joystick machine with buttons gets just the joystick bit.
        if (controls == 0 && !m_otherControl && m_buttons > 0)
            controls |= MameControl::ButtonsOnly;
        record.controls = controls;
        // Counts above 255 are stored as 255 to fit the byte fields.
        record.players = std::uint8_t(qMin(m_players, 255));
        record.buttons = std::uint8_t(qMin(m_buttons, 255));
        machines.m_records.push_back(record);
    }

    MameMachines *m_machines;
    int m_line = 0;
    int m_startedLine = 0;
    bool m_open = false;
    MameMachines::Record m_record;
    QString m_name;
    QString m_cloneOf;
    QString m_description;
    QString m_year;
    QString m_manufacturer;
    bool m_sawDisplay = false;
    bool m_fortyNineWay = false;
    bool m_otherControl = false;
    int m_players = 0;
    int m_buttons = 0;
    std::uint16_t m_controls = 0;
};

// Returns the index of text in list, appending it when new: the first "1981" gets the next free
// index, and every later "1981" gets that same index.
std::uint32_t MameMachines::intern(QStringList &list, QHash<QString, int> &index, const QString &text)
{
    auto found = index.constFind(text);
    if (found == index.cend()) {
        found = index.insert(text, int(list.size()));
        list.append(text);
    }
    return std::uint32_t(found.value());
}

MameMachines::Outcome MameMachines::read(QIODevice *device, QString *error, const Progress &progress)
{
    *this = MameMachines();
    MameMachinesReader reader(this);
    // A pipe or standard input has no size, so progress is given 0 as the total.
    const qint64 size = device->isSequential() ? 0 : device->size();
    QString notList;
    const MameXml::LinesEnd end = MameXml::readLines(
        *device, [&reader](const char *begin, const char *lineEnd) { reader.line(begin, lineEnd); },
        [&](qint64 done) { return !progress || progress(done, size); }, &notList);
    switch (end) {
    case MameXml::LinesEnd::Done:
        break;
    // Each failure here clears whatever was read, so a caller never keeps part of a list.
    case MameXml::LinesEnd::NotList:
        *error = QStringLiteral("This is not MAME's XML list: %1.").arg(notList);
        *this = MameMachines();
        return Outcome::Failed;
    // The overlong line never reached the reader, so its number is one past the lines counted.
    case MameXml::LinesEnd::LineTooLong:
        *error = QStringLiteral("Line %1 of MAME's list is longer than %2 MB: it is not a line MAME writes.")
                     .arg(reader.lineCount() + 1)
                     .arg(MameXml::MaxLineBytes >> 20);
        *this = MameMachines();
        return Outcome::Failed;
    case MameXml::LinesEnd::ReadFailed:
        *error = QStringLiteral("Cannot read MAME's list: %1").arg(device->errorString());
        *this = MameMachines();
        return Outcome::Failed;
    case MameXml::LinesEnd::Stopped:
        *this = MameMachines();
        return Outcome::Cancelled;
    }
    // Input that ends inside a machine means the list was cut off; the machine's name and start
    // line are reported.
    if (reader.open()) {
        *error = QStringLiteral("MAME's list was cut short: the machine \"%1\" that starts on line %2 is not "
                                "closed.")
                     .arg(ShownText::cut(reader.current()))
                     .arg(reader.startedLine());
        *this = MameMachines();
        return Outcome::Failed;
    }
    // Lines were read but none held a machine, so nothing was added and the object is still empty.
    if (m_records.empty()) {
        *error = QStringLiteral("This is not MAME's XML list: it holds no <machine> or <game> element (%1 "
                                "lines read).")
                     .arg(reader.lineCount());
        return Outcome::Failed;
    }
    // The pool and records are shrunk to their final size before close() indexes the names.
    m_pool.squeeze();
    m_records.shrink_to_fit();
    reader.close();
    return Outcome::Read;
}

MameMachines::Outcome MameMachines::readFile(const QString &path, QString *error, const Progress &progress)
{
    QFile file;
    // "-" reads standard input; any other path is opened by MameXml::open, which sets *error
    // itself.
    if (path == QLatin1String("-")) {
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            *error = QStringLiteral("Cannot read standard input: %1").arg(file.errorString());
            return Outcome::Failed;
        }
    } else if (!MameXml::open(path, &file, error)) {
        return Outcome::Failed;
    }
    return read(&file, error, progress);
}

MameMachine MameMachines::machine(qsizetype index) const
{
    const Record &r = record(index);
    MameMachine m;
    // Each string is copied out of the pool, while year and maker come from the interned lists by
    // index.
    m.name = pooled(r.name, r.nameSize).toString();
    m.description = pooled(r.description, r.descriptionSize).toString();
    m.cloneOf = pooled(r.cloneOf, r.cloneOfSize).toString();
    m.year = m_years.at(r.year);
    m.manufacturer = m_manufacturers.at(r.manufacturer);
    m.bios = r.flags & Bios;
    m.device = r.flags & Device;
    m.mechanical = r.flags & Mechanical;
    m.runnable = !(r.flags & NotRunnable);
    m.vertical = r.flags & Vertical;
    m.hasInputs = r.flags & HasInputs;
    m.status = r.status;
    m.emulation = r.emulation;
    m.players = r.players;
    m.buttons = r.buttons;
    m.controls = r.controls;
    return m;
}

QString MameMachines::name(qsizetype index) const
{
    const Record &r = record(index);
    return pooled(r.name, r.nameSize).toString();
}

QString MameMachines::description(qsizetype index) const
{
    const Record &r = record(index);
    return pooled(r.description, r.descriptionSize).toString();
}

qsizetype MameMachines::find(const QString &name) const
{
    // Returns -1 for an unknown name; names are stored lower-cased, so "PacMan" finds nothing
    // unless the caller lower-cases it.
    return m_byName.value(QStringView(name), -1);
}
