/*
 * Builds the key table once from the ZORBIT_CONFIG_KEYS rows and serves it by enumerator or by
 * name. Each row expands to named(KEY, "KEY", builder), so the list order matches the ConfigKey
 * enumerators and row() can index by an enumerator's value. find() keeps a hash, built on its
 * first call, from ASCII upper-cased names to positions. The two value lists give the text behind
 * the GP49 mode and ArcadeVGA indexes.
 */
#include "common/configkeys.h"

#include "common/settingsline.h"

#include <QHash>

namespace ConfigKeys {

namespace {

// The table passes only string literals, which live for the whole program, so the unowned
// QLatin1String stays valid.
QLatin1String l1(const char *text)
{
    return QLatin1String(text);
}

// The condition of a line that is written only in some states.
struct When
{
    // Left empty, the line is always written; value counts only when key names a Number.
    std::optional<ConfigKey> key;
    int value = 0;
};

When when(ConfigKey key, int value = 0)
{
    return {key, value};
}

// The row builders of the key table; the name and the enumerator come from the
// table line.
Key text(const char *defaultValue, Special special = Special::None, When written = {})
{
    // Id and name stay empty here; named() fills them from the table line.
    return {{}, {}, Type::Text, l1(defaultValue), Read::Text, special, 0, 0, written.key, written.value};
}

Key flag(const char *defaultValue, Read read = Read::Upper, When written = {},
         Special special = Special::None)
{
    return {{}, {}, Type::Flag, l1(defaultValue), read, special, 0, 0, written.key, written.value};
}

Key number(const char *defaultValue, int min = 0, int max = 0, When written = {})
{
    return {{},  {},  Type::Number, l1(defaultValue), Read::Number, Special::None,
            min, max, written.key,  written.value};
}

Key choice(const char *defaultValue, int min, int max, When written = {})
{
    return {{},  {},  Type::Number, l1(defaultValue), Read::Number, Special::Choice,
            min, max, written.key,  written.value};
}

Key special(Type type, const char *defaultValue, Read read, Special special, int min = 0, int max = 0)
{
    return {{}, {}, type, l1(defaultValue), read, special, min, max, {}, 0};
}

Key named(ConfigKey id, const char *name, Key row)
{
    row.id = id;
    // ExtraLines gets no name, so find(), which skips empty names, never matches a file line to
    // it.
    row.name = row.special == Special::ExtraLines ? QLatin1String() : l1(name);
    return row;
}

QList<Key> buildTable()
{
    using enum ConfigKey;
#define ZORBIT_CONFIG_KEY_ROW(key, row) named(key, #key, row),
    // One named(...) per table row in table order, so position i is the row of the enumerator
    // whose value is i.
    return {ZORBIT_CONFIG_KEYS(ZORBIT_CONFIG_KEY_ROW)};
#undef ZORBIT_CONFIG_KEY_ROW
}

} // namespace

const QList<Key> &all()
{
    // Built on the first call only; later calls return the same list.
    static const QList<Key> keys = buildTable();
    return keys;
}

const Key &row(ConfigKey key)
{
    return all().at(qsizetype(key));
}

QString name(ConfigKey key)
{
    return row(key).name;
}

const Key *find(QStringView name)
{
    // Names are upper-cased as stored: UseGameList is indexed as USEGAMELIST, so "usegamelist"
    // read from a file finds it.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byName;
        const QList<Key> &keys = all();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (!keys[i].name.isEmpty())
                byName.insert(SettingsLine::asciiUpper(QString(keys[i].name)), i);
        }
        return byName;
    }();
    // ASCII only, as the front end compares keys: `paßword` is not PASSWORD.
    const auto it = index.constFind(SettingsLine::asciiUpper(name));
    return it == index.cend() ? nullptr : &all()[*it];
}

const QList<QLatin1String> &gp49Modes()
{
    // Index 0..8 gives "0".."8", then index 9 gives "10" up to index 17 giving "18": 18 entries
    // for GPWIZFRONTENDMODEIDX's choice range 0..17.
    static const QList<QLatin1String> modes{
        l1("0"),  l1("1"),  l1("2"),  l1("3"),  l1("4"),  l1("5"),  l1("6"),  l1("7"),  l1("8"),
        l1("10"), l1("11"), l1("12"), l1("13"), l1("14"), l1("15"), l1("16"), l1("17"), l1("18"),
    };
    return modes;
}

const QList<QLatin1String> &resolutions()
{
    // 28 entries, at positions 0..27.
    static const QList<QLatin1String> entries{
        l1("240x240"), l1("256x240"), l1("256x256"), l1("256x264"), l1("288x240"), l1("296x240"),
        l1("304x240"), l1("321x200"), l1("321x240"), l1("320x256"), l1("336x240"), l1("352x256"),
        l1("352x264"), l1("352x288"), l1("368x240"), l1("392x240"), l1("384x288"), l1("401x256"),
        l1("448x240"), l1("512x240"), l1("512x288"), l1("512x448"), l1("512x512"), l1("632x264"),
        l1("640x240"), l1("640x288"), l1("640x480"), l1("800x600"),
    };
    return entries;
}

} // namespace ConfigKeys
