#pragma once

#include "layout/listeditoritems.h"
#include "layout/ui/palettepage.h"

class QPlainTextEdit;

// "List Editor": the list's items in free mode (a rectangle each) or in offset
// mode (a horizontal offset each), edited here or in the list editor window, and
// the selection picture's adjustment.
class ListEditorPage : public PalettePage
{
    Q_OBJECT

public:
    explicit ListEditorPage(TPalette &palette);
    void fill(const TLayoutObject &object) override;

    // The list editor's result, into this page's fields; with `runApply` the
    // object takes it at once ("Auto Apply").
    void listEditorApplied(ListEditorItems::Mode mode, const QString &text, bool runApply);

private:
    // The controls of one mode show, those of the other hide.
    void showMode(bool freeMode);
    void openListEditor(ListEditorItems::Mode mode);

    QList<QWidget *> m_free;
    QList<QWidget *> m_offsets;
    QPlainTextEdit *m_positions;
    QLineEdit *m_dynamicOffset;
};
