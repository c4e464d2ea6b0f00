#pragma once

#include <cstdint>
#include <functional>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

class QIODevice;

// The kinds of control a machine of MAME's list has, as bits: the joysticks by
// their ways (the "3 (half4)" and "5 (half8)" readings count as 4- and 8-way, as
// the LED generation reads them), the 49-way stick of the machines whose port is
// tagged "49WAY", and the other kinds by their name.
namespace MameControl {

enum Kind : std::uint16_t
{
    Joy2 = 1 << 0,
    VJoy2 = 1 << 1,
    Joy4 = 1 << 2,
    Joy8 = 1 << 3,
    Joy16 = 1 << 4,
    Joy49 = 1 << 5,
    Trackball = 1 << 6,
    Dial = 1 << 7,
    Paddle = 1 << 8,
    Lightgun = 1 << 9,
    Pedal = 1 << 10,
    Stick = 1 << 11,
    // Buttons and nothing else to move: a quiz, a mahjong panel, a pinball.
    ButtonsOnly = 1 << 12,
};

// The command-line word of each kind ("joy8", "lightgun", "buttons").
QString word(Kind kind);
// The kind of a word, 0 for a word no kind has.
std::uint16_t fromWord(const QString &word);
// Every word, in the order the help lists them.
QStringList words();

} // namespace MameControl

// How well MAME runs a machine, from its `<driver>` element: `status` overall and
// `emulation`. A machine without a driver element counts as good, as old lists
// wrote no such element for working games.
enum class MameStatus : std::uint8_t
{
    Good,
    Imperfect,
    Preliminary,
};

// One machine as the filters see it.
struct MameMachine
{
    QString name; // lower case, as MAME writes it
    QString description;
    QString year;
    QString manufacturer;
    QString cloneOf; // the parent's name; empty for a parent
    bool bios = false;
    bool device = false;
    bool mechanical = false;
    bool runnable = true;
    MameStatus status = MameStatus::Good;
    MameStatus emulation = MameStatus::Good;
    bool vertical = false; // the first screen turned by 90 or 270 degrees
    int players = 0;
    int buttons = 0;
    std::uint16_t controls = 0; // MameControl bits
    bool hasInputs = false;
};

// Every machine of MAME's XML list (`mame -listxml`, some 270 MB and 45,000
// machines today), read streamed line by line and kept as a compact index: a few
// dozen bytes a machine, the names and descriptions in one pool, each year and
// manufacturer once. Counting what a filter keeps walks this index only.
//
// Both forms of the list are read: today's `<machine>` elements and the old
// `<game>` ones (whose orientation is `<video orientation="vertical">`). The
// control kinds follow the LED generation's reading of the control elements
// (MameXml::controlType), so that the two never disagree.
class MameMachines
{
public:
    enum class Outcome
    {
        Read,
        Cancelled,
        Failed,
    };
    // Told now and then how many bytes are read (of `size`, 0 when the size is not
    // known, as for standard input); false stops the reading.
    using Progress = std::function<bool(qint64 done, qint64 size)>;

    // Reads the whole list from `device` (open for reading). Failed, with the reason
    // in *error, when its start is not MAME's list (MameXml::ListStart), when it
    // holds no machine, when a line is longer than any MAME writes, or when it stops
    // inside a machine (MAME stopped, a file cut short): a list read in part would
    // give a game list with games missing. Names and texts are read with their
    // entities decoded.
    Outcome read(QIODevice *device, QString *error, const Progress &progress = {});
    // The same for the file at `path` (opened as MameXml::open opens it: a FIFO is
    // read as it comes); "-" is standard input.
    Outcome readFile(const QString &path, QString *error, const Progress &progress = {});

    qsizetype size() const { return qsizetype(m_records.size()); }
    MameMachine machine(qsizetype index) const;
    QString name(qsizetype index) const;
    QString description(qsizetype index) const;
    // The machine of that name (lower case), or -1.
    qsizetype find(const QString &name) const;

    // What the filters read without building a whole MameMachine.
    struct Record
    {
        std::uint32_t name = 0; // start of the name in the pool
        std::uint32_t description = 0;
        std::uint32_t cloneOf = 0;
        std::uint16_t nameSize = 0;
        std::uint16_t descriptionSize = 0;
        std::uint16_t cloneOfSize = 0;
        std::uint32_t year = 0;         // index into years()
        std::uint32_t manufacturer = 0; // index into manufacturers()
        std::uint16_t controls = 0;
        std::uint8_t flags = 0;
        MameStatus status = MameStatus::Good;
        MameStatus emulation = MameStatus::Good;
        std::uint8_t players = 0;
        std::uint8_t buttons = 0;
    };
    enum Flag : std::uint8_t
    {
        Bios = 1 << 0,
        Device = 1 << 1,
        Mechanical = 1 << 2,
        NotRunnable = 1 << 3,
        Vertical = 1 << 4,
        HasInputs = 1 << 5,
    };
    const Record &record(qsizetype index) const { return m_records[size_t(index)]; }
    const QStringList &years() const { return m_years; }
    const QStringList &manufacturers() const { return m_manufacturers; }
    // The year as a number, 0 when it is not a whole year ("198?", "19??", none).
    int yearNumber(qsizetype index) const { return m_yearNumbers[m_records[size_t(index)].year]; }

private:
    friend class MameMachinesReader;
    QStringView pooled(std::uint32_t at, std::uint16_t size) const
    {
        return QStringView(m_pool).mid(at, size);
    }
    std::uint32_t intern(QStringList &list, QHash<QString, int> &index, const QString &text);

    std::vector<Record> m_records;
    QString m_pool;
    QStringList m_years;
    std::vector<int> m_yearNumbers;
    QStringList m_manufacturers;
    QHash<QString, int> m_yearIndex;
    QHash<QString, int> m_manufacturerIndex;
    QHash<QStringView, qsizetype> m_byName;
};
