/*
 * The "List Editor" tab of the Tools window has three inner pages: free item positions, horizontal
 * offsets and selection adjustment. The two mode radios share one button group across the pages,
 * and the free radio's toggle switches which mode's fields and editor button are visible. The
 * "Editor" buttons parse a copy of the current object in the chosen mode and run the palette's
 * TListEditorDlg on it. The editor's result comes back through `listEditorApplied`, which writes
 * the matching field and applies only when asked.
 */
#include "layout/ui/listeditorpage.h"

#include "common/ui/messagebox.h"
#include "layout/layoutobject.h"
#include "layout/layoutsession.h"
#include "layout/paletteapply.h"
#include "layout/ui/listeditor.h"
#include "layout/ui/palettedlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

ListEditorPage::ListEditorPage(TPalette &palette)
    : PalettePage(palette, PaletteTab::ListEditor, "TabListEditor", "List Editor")
{
    auto *layout = new QVBoxLayout(this);
    auto *pages = named(new QTabWidget(this), "PageControlList");

    auto *free = named(new QWidget(pages), "TabFreeMode");
    auto *freeLayout = new QVBoxLayout(free);
    auto *freeMode = named(new QRadioButton(QStringLiteral("List Free Mode"), free), "RadioFreeMode");
    // The help button sits in the free-mode row, so it hides and shows with that page only when
    // its tab changes, not with the mode.
    QPushButton *help = helpButton("ButtonHelpList");
    QPushButton *freeEditor = button("ButtonFreeEditor", "Editor");
    freeLayout->addLayout(row({freeMode, help, freeEditor}));
    m_positions = named(new QPlainTextEdit(free), "MemoPositions");
    QLabel *positionsLabel = label("List items position : (x,y,widht,height;)", m_positions);
    freeLayout->addWidget(positionsLabel);
    freeLayout->addWidget(m_positions, 1);
    freeLayout->addStretch();
    pages->addTab(free, QStringLiteral("Free Mode"));

    auto *offsets = named(new QWidget(pages), "TabOffsetMode");
    auto *offsetLayout = new QVBoxLayout(offsets);
    auto *offsetMode =
        named(new QRadioButton(QStringLiteral("List offset definitions"), offsets), "RadioOffsetMode");
    QPushButton *offsetEditor = button("ButtonOffsetEditor", "Editor");
    offsetLayout->addLayout(row({offsetMode, offsetEditor}));
    m_dynamicOffset = edit("EditDynamicOffset");
    QLabel *offsetsLabel =
        label("List Items horizontal offsets list : (ex 10,20,30,20,10, )", m_dynamicOffset);
    offsetsLabel->setWordWrap(true);
    offsetLayout->addWidget(offsetsLabel);
    offsetLayout->addWidget(m_dynamicOffset);
    offsetLayout->addWidget(check("CheckBoxSelectionFollows", "Selection follows offset"));
    offsetLayout->addStretch();
    pages->addTab(offsets, QStringLiteral("Offset Mode"));

    // The two radios sit on two pages and still exclude each other.
    auto *modes = new QButtonGroup(this);
    modes->addButton(freeMode);
    modes->addButton(offsetMode);

    auto *adjust = named(new QWidget(pages), "TabSelectionAdjust");
    auto *grid = new QGridLayout(adjust);
    grid->addWidget(label("Additionnal selection offset :"), 0, 0, 1, 4);
    const struct
    {
        const char *name;
        const char *label;
    } shifts[] = {
        {"SpinEditHorizSel", "Horiz :"},
        {"SpinEditVertiSel", "Verti :"},
        {"SpinEditRightSel", "Right :"},
        {"SpinEditBottomSel", "Bottom :"},
    };
    // Four spin boxes in a 2x2 grid of label and box pairs: i=0 goes to row 1, columns 0-1; i=1 to
    // row 1, columns 2-3; i=2 to row 2, columns 0-1; i=3 to row 2, columns 2-3.
    for (int i = 0; i < 4; ++i) {
        QSpinBox *shift = spin(shifts[i].name);
        grid->addWidget(label(shifts[i].label, shift), 1 + i / 2, (i % 2) * 2, Qt::AlignRight);
        grid->addWidget(shift, 1 + i / 2, (i % 2) * 2 + 1);
    }
    // The stretching empty row below keeps the spin boxes at the top of the page.
    grid->setRowStretch(3, 1);
    pages->addTab(adjust, QStringLiteral("Selection ajustement"));

    layout->addWidget(pages, 1);
    QPushButton *apply = button("ButtonApplyList", "Apply");
    layout->addWidget(apply, 0, Qt::AlignRight);

    // Only these controls change with the mode; the radios themselves stay visible, so the user
    // can always switch back.
    m_free = {positionsLabel, m_positions, freeEditor};
    m_offsets = {offsetsLabel, m_dynamicOffset, offsetEditor};
    // One connection is enough: in the exclusive group, checking either radio toggles the free
    // radio, with `true` or `false`.
    connect(freeMode, &QRadioButton::toggled, this, &ListEditorPage::showMode);
    connect(help, &QPushButton::clicked, this,
            [this] { this->palette().showHelp(THelpBox::Topic::ListEditor); });
    connect(freeEditor, &QPushButton::clicked, this, [this] { openListEditor(ListEditorItems::Mode::Free); });
    connect(offsetEditor, &QPushButton::clicked, this,
            [this] { openListEditor(ListEditorItems::Mode::Offset); });
    // The palette is the context object, so the connection ends when the palette is destroyed.
    connect(apply, &QPushButton::clicked, &palette, [&palette] { palette.Apply(); });
}

void ListEditorPage::fill(const TLayoutObject &)
{
    // The object is not read; only the visible controls are matched to the stored mode.
    showMode(palette().fields().freeMode);
}

void ListEditorPage::showMode(bool freeMode)
{
    for (QWidget *control : std::as_const(m_free))
        control->setVisible(freeMode);
    for (QWidget *control : std::as_const(m_offsets))
        control->setVisible(!freeMode);
}

void ListEditorPage::openListEditor(ListEditorItems::Mode mode)
{
    const TLayoutObject *object = palette().object();
    TListEditorDlg *editor = palette().listEditor();
    // Without an object or an editor the button does nothing.
    if (!object || !editor)
        return;
    // The editor starts from the object's own list, parsed as it stands; parsing
    // changes no stored value, so it is no step of the history.
    TLayoutObject list = *object;
    QString error;
    // Free mode parses the positions field, offset mode the offsets field; on failure `error`
    // holds the reason.
    const bool parsed = mode == ListEditorItems::Mode::Free ? list.ParseListItemsPositions(&error)
                                                            : list.ParseDynamicOffset(&error);
    if (!parsed) {
        // The parser's reason is shown with a closing full stop, and the editor is not opened.
        MessageBox::error(this, error + QLatin1Char('.'));
        return;
    }
    const LayoutDocument &document = palette().session()->document();
    // The editor's surface gets the document's resolution, so one editor pixel is one layout
    // pixel.
    editor->run(list, mode, document.resolutionX(), document.resolutionY());
}

void ListEditorPage::listEditorApplied(ListEditorItems::Mode mode, const QString &text, bool runApply)
{
    if (mode == ListEditorItems::Mode::Free)
        m_positions->setPlainText(PaletteApply::positionLines(text).join(QLatin1Char('\n')));
    else
        m_dynamicOffset->setText(text);
    if (runApply)
        palette().Apply();
}
