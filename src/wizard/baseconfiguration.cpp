/*
 * Keeps a configuration's lines together with the index of the line holding each of seven keys, so
 * generation can rewrite those lines and keep the rest. `scan` fills the positions from the rules
 * table once per construction. `set` rewrites or appends a key's line and keeps its position
 * current, and `restoreLine` puts a saved line back. The two folder getters read their values
 * straight from the lines rather than from the positions.
 */
#include "wizard/baseconfiguration.h"

#include "common/settingsline.h"

namespace {

// Each row says how a line is recognised as the key, how the key is written, and whether `set` may
// append it.
struct KeyRule
{
    const char *tested; // upper case, with its "="
    bool atStart;       // begins with it, rather than contains it
    const char *written;
    bool appendedWhenMissing;
};

// Indexed by BaseConfiguration::Key.
constexpr KeyRule rules[] = {
    {"TEMPLATEDIR=", false, "TEMPLATEDIR", false},
    {"ROMEXTENSION=", true, "ROMEXTENSION", false},
    {"METADATADIR=", false, "METADATADIR", true},
    {"GAMELIST=", true, "GAMELIST", false},
    {"USEGAMELIST=", false, "UseGameList", true},
    {"ROMDIR=", true, "ROMDIR", true},
    {"ISSELECTIONSCREEN=", false, "IsSelectionScreen", true},
};
// This ties the table's length to the enum, so `rules[key]` stays in range for every key.
static_assert(std::size(rules) == BaseConfiguration::KeyCount);

bool matches(const QString &upper, const KeyRule &rule)
{
    const QLatin1String tested(rule.tested);
    // For example, "USEGAMELIST=1" does not begin with "GAMELIST=", so it falls through to the
    // later `UseGameList` rule, which accepts it because it contains "USEGAMELIST=".
    return rule.atStart ? upper.startsWith(tested) : upper.contains(tested);
}

// The text from index `from` on of the last line whose upper-cased text passes `test`.
template <typename Test> QString lastValue(const QStringList &lines, Test test, qsizetype from)
{
    QString value;
    for (const QString &line : lines) {
        if (test(SettingsLine::asciiUpper(line)))
            value = line.mid(from);
    }
    return value;
}

} // namespace

BaseConfiguration::BaseConfiguration()
{
    scan();
}

BaseConfiguration::BaseConfiguration(const QStringList &lines) : m_lines(lines)
{
    scan();
}

void BaseConfiguration::scan()
{
    // -1 marks a key that has no line.
    m_positions.fill(-1);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString upper = SettingsLine::asciiUpper(m_lines.at(i));
        for (int key = 0; key < KeyCount; ++key) {
            // The first matching rule claims the line, so a line counts for one key at most; a
            // later line for the same key moves that key's position.
            if (matches(upper, rules[key])) {
                m_positions[key] = i;
                break;
            }
        }
    }
}

QString BaseConfiguration::writtenKey(Key key)
{
    return QLatin1String(rules[key].written);
}

QStringList BaseConfiguration::missingKeys() const
{
    QStringList missing;
    for (int key = 0; key < KeyCount; ++key) {
        // Only keys that `set` cannot append are reported, because the others get added when set.
        if (!rules[key].appendedWhenMissing && m_positions.at(key) < 0)
            missing.append(writtenKey(Key(key)));
    }
    return missing;
}

bool BaseConfiguration::set(Key key, const QString &value)
{
    const QString line = SettingsLine::make(writtenKey(key), value);
    qsizetype &at = m_positions[key];
    if (at < 0) {
        if (!rules[key].appendedWhenMissing)
            return false;
        m_lines.append(line);
        // The new index is stored through the reference, so the next `set` replaces this line
        // instead of appending again.
        at = m_lines.size() - 1;
        return true;
    }
    m_lines[at] = line;
    return true;
}

void BaseConfiguration::restoreLine(Key key, const QString &line)
{
    // A key without a line is left alone, and nothing is appended.
    if (m_positions.at(key) >= 0)
        m_lines[m_positions.at(key)] = line;
}

QString BaseConfiguration::layoutFolder() const
{
    const QLatin1String tested(rules[TemplateDir].tested);
    // `tested.size()` is 12 for "TEMPLATEDIR=", so the value starts at the 13th character of the
    // line.
    return lastValue(
        m_lines, [&](const QString &upper) { return upper.contains(tested); }, tested.size());
}

QString BaseConfiguration::romFolder() const
{
    const QLatin1String tested(rules[RomDir].tested);
    return lastValue(
        m_lines, [&](const QString &upper) { return upper.startsWith(tested); }, tested.size());
}
