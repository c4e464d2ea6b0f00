#pragma once

#include <QByteArray>
#include <QString>

// The start of a stream, which decides whether it is MAME's list. MAME writes the
// XML declaration, its document type (some kilobytes of element declarations) and
// then `<mame>`; older and hand-made lists start with `<mame>`, `<machine>` or
// `<game>` at once. Blanks, comments and declarations may come before, within the
// first HeadBytes; anything else is not the list: text that does not start with a
// tag, NUL bytes (binary data, UTF-16 text), or no such element soon enough.
class MameListStart
{
public:
    static constexpr qsizetype HeadBytes = 64 * 1024;

    enum class Verdict
    {
        Undecided,
        List,
        NotList,
    };

    // Takes the next bytes of the stream; decides as soon as it can.
    Verdict take(const char *data, qsizetype size);
    Verdict verdict() const { return m_verdict; }
    // Why it is not the list, to follow "is not MAME's XML list: ".
    QString reason() const { return m_reason; }

private:
    Verdict decide();

    QByteArray m_head;
    Verdict m_verdict = Verdict::Undecided;
    QString m_reason;
};
