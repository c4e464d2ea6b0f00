/*
 * Collects the first bytes of a stream and decides from them whether it is MAME's XML list. take()
 * appends each chunk until HeadBytes are held and calls decide() after every chunk; once the
 * verdict is List or NotList it stays, and later bytes are ignored. decide() returns Undecided
 * only while fewer than HeadBytes are held, so a full head always gets a verdict, and NotList
 * always comes with a reason.
 */
#include "hardware/mameliststart.h"

#include "common/showntext.h"
#include "common/textfile.h"

#include <algorithm>
#include <cstring>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

MameListStart::Verdict MameListStart::take(const char *data, qsizetype size)
{
    if (m_verdict != Verdict::Undecided)
        return m_verdict;
    // Bytes beyond HeadBytes are dropped: the room left is 0 once the head is full.
    m_head.append(data, qMin(size, HeadBytes - m_head.size()));
    m_verdict = decide();
    return m_verdict;
}

MameListStart::Verdict MameListStart::decide()
{
    if (m_head.contains('\0')) {
        // Letters between the NUL bytes make text; NUL bytes alone (a device of zeros) do not.
        const bool letters = std::any_of(m_head.cbegin(), m_head.cend(), [](char c) { return c != '\0'; });
        m_reason = letters && TextFile::isWideText(m_head)
                       ? QStringLiteral("it is UTF-16 or UTF-32 text, and MAME writes its list in UTF-8")
                       : QStringLiteral("it holds NUL bytes, as binary data does");
        return Verdict::NotList;
    }
    QByteArrayView head(m_head);
    // A UTF-8 byte order mark is skipped before looking for the first tag.
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    qsizetype first = 0;
    while (first < head.size() && isSpace(head[first]))
        ++first;
    if (first == head.size()) {
        // Only blanks so far: later bytes may still bring a tag.
        if (m_head.size() < HeadBytes)
            return Verdict::Undecided;
        m_reason = QStringLiteral("its first %1 KB are blank").arg(HeadBytes >> 10);
        return Verdict::NotList;
    }
    if (head[first] != '<') {
        QByteArrayView shown = head.sliced(first);
        const qsizetype end = shown.indexOf('\n');
        if (end >= 0)
            shown = shown.first(end);
        if (shown.endsWith('\r'))
            shown.chop(1);
        m_reason =
            QStringLiteral("it starts with \"%1\", where MAME's list starts with an XML tag")
                .arg(ShownText::cut(QString::fromUtf8(shown.first(qMin<qsizetype>(shown.size(), 400)))));
        return Verdict::NotList;
    }
    // The first element that is neither a declaration nor a comment: MAME's own.
    for (qsizetype at = head.indexOf('<', first); at >= 0; at = head.indexOf('<', at + 1)) {
        for (const char *name : {"mame", "machine", "game"}) {
            const qsizetype size = qsizetype(std::strlen(name));
            const qsizetype after = at + 1 + size;
            // A name counts only when a blank, '>' or '/' follows it, so "<machines" does not
            // match; that following byte must already be in the head.
            if (after < head.size() && head.sliced(at + 1, size).compare(name, Qt::CaseInsensitive) == 0 &&
                (isSpace(head[after]) || head[after] == '>' || head[after] == '/'))
                return Verdict::List;
        }
    }
    if (m_head.size() < HeadBytes)
        return Verdict::Undecided;
    m_reason =
        QStringLiteral("its first %1 KB hold no <mame>, <machine> or <game> element").arg(HeadBytes >> 10);
    return Verdict::NotList;
}
