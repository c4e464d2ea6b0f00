#include "layout/layoutobject.h"

#include "layout/layoutattributes.h"

#include <charconv>
#include <QCoreApplication>

namespace {

// The parts of one list entry: the first `count - 1` pieces before a comma each,
// and everything after the last of those commas as the final piece (a font name
// may hold commas). Missing pieces are empty, so they fail to convert.
QStringList entryParts(const QString &entry, int count)
{
    QStringList parts;
    qsizetype from = 0;
    for (int i = 0; i < count - 1; ++i) {
        const qsizetype comma = entry.indexOf(QLatin1Char(','), from);
        if (comma < 0) {
            parts.append(entry.mid(from));
            from = entry.size();
            while (parts.size() < count)
                parts.append(QString());
            return parts;
        }
        parts.append(entry.mid(from, comma - from));
        from = comma + 1;
    }
    parts.append(entry.mid(from));
    return parts;
}

// The numbers of one entry, each brought within the layout's limit but the one at
// `colour` (a colour is a bit pattern), so that the tables hold only numbers the
// canvas can add up; the list's text keeps what the file holds.
bool toIntegers(const QStringList &parts, qsizetype count, int *values, QString *error, qsizetype colour = -1)
{
    for (qsizetype i = 0; i < count; ++i) {
        const bool read = i == colour ? LayoutAttributes::toInteger(parts.at(i), &values[i], error)
                                      : LayoutAttributes::toBoundedInteger(parts.at(i), &values[i], error);
        if (!read)
            return false;
    }
    return true;
}

// The scheme every per-item list shares: entries each ended by `terminator`, the
// k-th entry going to table index k. A list whose last entry lost its terminator
// gets it back in the attribute itself; a text without any terminator is not a
// list and leaves the table alone. An empty entry ends the list, and entries
// beyond the table are dropped.
template <typename Convert>
bool parseEntries(QString &text, QChar terminator, const char *attribute, QString *error, Convert convert)
{
    if (!text.contains(terminator))
        return true;
    if (!text.endsWith(terminator))
        text.append(terminator);

    qsizetype from = 0;
    for (int index = 0; index < TLayoutObject::TableSize; ++index) {
        const qsizetype end = text.indexOf(terminator, from);
        if (end <= from)
            break;
        if (!convert(text.mid(from, end - from), index, error)) {
            if (error)
                *error = QCoreApplication::translate("TLayoutObject", "%1 in %2")
                             .arg(*error, QLatin1String(attribute));
            return false;
        }
        from = end + 1;
    }
    return true;
}

QChar *putLatin1(QLatin1StringView text, QChar *out)
{
    for (const char c : text)
        *out++ = QLatin1Char(c);
    return out;
}

} // namespace

TLayoutObject::TLayoutObject() : TLayoutObject(defaults()) {}

TLayoutObject::TLayoutObject(Defaults)
{
    for (const LayoutAttribute &attribute : LayoutAttributes::all())
        LayoutAttributes::setValue(*this, attribute, QString::fromLatin1(attribute.defaultValue), nullptr);
    itemalphas.fill(255);
}

const TLayoutObject &TLayoutObject::defaults()
{
    // Every document makes its 39 objects anew at each load: they are copies of one
    // object made from the table once.
    static const TLayoutObject made{Defaults()};
    return made;
}

QStringList &TLayoutObject::SaveToLines(QStringList &lines) const
{
    for (const LayoutAttribute &attribute : LayoutAttributes::all()) {
        // One string a line, sized once: a layout writes thousands of them.
        const QLatin1StringView key(attribute.key);
        char digits[16];
        QStringView value;
        QLatin1StringView number;
        std::visit(
            [&](auto member) {
                const auto &stored = this->*member;
                using V = std::decay_t<decltype(stored)>;
                if constexpr (std::is_same_v<V, bool>) {
                    number = stored ? QLatin1StringView("-1") : QLatin1StringView("0");
                } else if constexpr (std::is_same_v<V, int>) {
                    const auto end = std::to_chars(std::begin(digits), std::end(digits), stored).ptr;
                    number = QLatin1StringView(digits, end);
                } else {
                    value = stored;
                }
            },
            attribute.member);
        QString line(name.size() + key.size() + 2 + value.size() + number.size(), Qt::Uninitialized);
        QChar *out = line.data();
        out = std::copy(name.cbegin(), name.cend(), out);
        *out++ = QLatin1Char('_');
        out = putLatin1(key, out);
        *out++ = QLatin1Char('=');
        out = std::copy(value.begin(), value.end(), out);
        putLatin1(number, out);
        lines.append(std::move(line));
    }
    return lines;
}

LayoutRect TLayoutObject::GetBounds() const
{
    // Computed wide and cut to 32 bits, as the front end's own arithmetic does,
    // so absurd values in a file cannot overflow here.
    return {left, top, int(qint64(left) + width), int(qint64(top) + height)};
}

bool TLayoutObject::ParseDynamicOffset(QString *error)
{
    return parseEntries(dynamicoffset, QLatin1Char(','), "dynamicoffset", error,
                        [this](const QString &entry, int index, QString *why) {
                            return LayoutAttributes::toBoundedInteger(entry, &offsets[index], why);
                        });
}

bool TLayoutObject::ParseListItemsPositions(QString *error)
{
    return parseEntries(listitemspositions, QLatin1Char(';'), "listitemspositions", error,
                        [this](const QString &entry, int index, QString *why) {
                            int v[4];
                            if (!toIntegers(entryParts(entry, 4), 4, v, why))
                                return false;
                            itemrects[index] = {v[0], v[1], v[0] + v[2], v[1] + v[3]};
                            return true;
                        });
}

bool TLayoutObject::ParseListFontDefinitions(QString *error)
{
    return parseEntries(listfontdefinitions, QLatin1Char(';'), "listfontdefinitions", error,
                        [this](const QString &entry, int index, QString *why) {
                            const QStringList parts = entryParts(entry, 4);
                            int v[3];
                            if (!toIntegers(parts, 3, v, why, 2))
                                return false;
                            itemfonts[index] = {v[0], v[1], v[2], parts.at(3)};
                            return true;
                        });
}

bool TLayoutObject::ParseListAlphaDefinitions(QString *error)
{
    return parseEntries(listalphadefinitions, QLatin1Char(';'), "listalphadefinitions", error,
                        [this](const QString &entry, int index, QString *why) {
                            // The second number is reserved: it must be a number, and is not used.
                            int v[2];
                            if (!toIntegers(entryParts(entry, 2), 2, v, why))
                                return false;
                            itemalphas[index] = v[0];
                            return true;
                        });
}
