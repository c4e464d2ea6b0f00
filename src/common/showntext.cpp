#include "common/showntext.h"

#include "common/safename.h"

namespace ShownText {

QString escaped(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t')
            shown += QStringLiteral("\\t");
        else if (u == u'\n')
            shown += QStringLiteral("\\n");
        else if (u == u'\r')
            shown += QStringLiteral("\\r");
        else if (SafeName::isControlCharacter(c))
            shown += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else if (u >= 0xDC80 && u <= 0xDCFF && !(shown.size() > 0 && shown.back().isHighSurrogate()))
            shown += QStringLiteral("\\x%1").arg(int(u - 0xDC00), 2, 16,
                                                 QLatin1Char('0')); // a byte of a name that is no UTF-8
        else
            shown += c;
    }
    return shown;
}

QString cut(QStringView text, qsizetype length)
{
    // Escaping only lengthens a text: escape no more than can be shown, so that a
    // name of megabytes costs no more than a short one.
    QStringView head = text.size() > length ? text.first(length + 1) : text;
    QString shown = escaped(head);
    if (shown.size() <= length && head.size() == text.size())
        return shown;
    qsizetype keep = qMin(length, shown.size());
    if (keep > 0 && shown.at(keep - 1).isHighSurrogate())
        --keep;
    shown.truncate(keep);
    return shown + QChar(0x2026);
}

} // namespace ShownText
