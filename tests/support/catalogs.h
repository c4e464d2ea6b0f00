#pragma once

#include "common/suitemessages.h"

#include <QList>
#include <QString>

namespace TestSupport {

// The first added message of `catalogs` that does not speak the chosen language
// ("key: shown text"), or an empty string when every one does: with English
// chosen each message is its English text and none is left in French, and the
// reverse.
inline QString messageInTheWrongLanguage(const QList<SuiteMessages *> &catalogs, bool english)
{
    for (SuiteMessages *catalog : catalogs) {
        for (const SuiteMessages::Text &text : catalog->texts()) {
            const QString shown = catalog->text(text.key);
            const QString wanted = QString::fromUtf8(english ? text.english : text.french);
            const QString other = QString::fromUtf8(english ? text.french : text.english);
            if (shown != wanted || (shown == other && wanted != other))
                return QString(text.key) + QStringLiteral(": ") + shown;
        }
    }
    return {};
}

} // namespace TestSupport
