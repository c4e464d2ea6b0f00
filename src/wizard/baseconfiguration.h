#pragma once

#include <array>
#include <QString>
#include <QStringList>

// The working configuration that every configuration of a multi-configuration is
// copied from, line for line: generation replaces the lines of seven keys and
// keeps every other line as the base configuration has it.
class BaseConfiguration
{
public:
    // In the order a line is tested: a line counts for the first key it matches.
    enum Key
    {
        TemplateDir,
        RomExtension,
        MetadataDir,
        GameList,
        UseGameList,
        RomDir,
        IsSelectionScreen,
        KeyCount
    };

    BaseConfiguration();
    explicit BaseConfiguration(const QStringList &lines);

    const QStringList &lines() const { return m_lines; }

    // The index of the key's line, or -1. Upper-cased lines are tested in the order
    // of Key: contains "TEMPLATEDIR=", begins with "ROMEXTENSION=", contains
    // "METADATADIR=", begins with "GAMELIST=", contains "USEGAMELIST=", begins with
    // "ROMDIR=", contains "ISSELECTIONSCREEN="; the last matching line wins.
    qsizetype position(Key key) const { return m_positions.at(key); }
    // The key as generation writes it: `TEMPLATEDIR`, `UseGameList`, ...
    static QString writtenKey(Key key);

    // The keys generation replaces in place and never adds (TEMPLATEDIR,
    // ROMEXTENSION, GAMELIST) that have no line here. Configurations saved by
    // ZorbitManager always have all three.
    QStringList missingKeys() const;

    // Makes the key's line `KEY=value`. A ROMDIR, METADATADIR, UseGameList or
    // IsSelectionScreen line that is missing is appended, and later calls replace
    // that line. False, and nothing changes, for a missing line of the other keys.
    bool set(Key key, const QString &value);
    // Puts a whole line back at the key's position, when it has one.
    void restoreLine(Key key, const QString &line);

    // The layout folder the grid starts with: the last line that contains
    // "TEMPLATEDIR=", from its 13th character on. Empty when there is none.
    QString layoutFolder() const;
    // The ROM folder the grid starts with: the text after "ROMDIR=" on the last
    // line that begins with it. Empty when there is none.
    QString romFolder() const;

private:
    void scan();

    QStringList m_lines;
    std::array<qsizetype, KeyCount> m_positions{};
};
