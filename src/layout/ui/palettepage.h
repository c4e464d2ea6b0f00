#pragma once

#include "layout/layoutslots.h"

#include <initializer_list>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TLayoutObject;
class TPalette;

// One tab of the Tools window. Its controls carry the names the binding table
// knows them by, so the window binds them to the object; a page itself only
// shows what no binding shows (pictures, samples, item choosers), keeps the
// controls of its kind, and handles its buttons.
class PalettePage : public QWidget
{
    Q_OBJECT

public:
    PalettePage(TPalette &palette, PaletteTab tab, const char *name, const char *caption);

    PaletteTab tab() const { return m_tab; }

    // The selected object is shown anew (another object, an undo).
    virtual void fill(const TLayoutObject &object);
    // The object changed elsewhere (a picture defined from the main window).
    virtual void follow(const TLayoutObject &object);
    // Shows, hides or enables the controls that only some kinds use.
    virtual void showKind(LayoutKind kind);
    // The page comes to the front.
    virtual void shown();
    // Completes the Apply group with what no binding holds.
    virtual void beforeApply();

protected:
    TPalette &palette() const { return m_palette; }

    // Building blocks of the pages.
    template <typename T> T *named(T *widget, const char *name)
    {
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
    QSpinBox *spin(const char *name);
    QCheckBox *check(const char *name, const char *text);
    QPushButton *button(const char *name, const char *text);
    // The small "?" buttons that open the quick help.
    QPushButton *helpButton(const char *name);
    QLabel *label(const char *text, QWidget *buddy = nullptr);
    // The window's notes and hints are red.
    QLabel *redLabel(const char *name, const char *text);
    QLineEdit *edit(const char *name, int width = 0);
    QComboBox *combo(const char *name, std::initializer_list<const char *> items);
    // Edits of `width` with their labels in a grid, each label at (row, column)
    // and its edit to the right of it.
    struct GridField
    {
        const char *name;
        const char *label;
        int row;
        int column;
    };
    void addFields(QGridLayout *grid, std::initializer_list<GridField> fields, int width);
    // The chooser of the item an effect applies to, filled anew for the object's
    // number of items; the choice stays while that item is still there.
    void refillItemChooser(QComboBox *chooser) const;
    // The row of an object's per-item table that a page with a "per item" box shows:
    // the chooser's item, the first when none is chosen yet (chosen with `refilling`
    // set, so that the page's own handler lets it be); -1 when the box is not ticked
    // and the page shows the object's own setting.
    static int shownItem(const QCheckBox *perItem, QComboBox *chooser, bool &refilling);
    // A picture of the layout folder, shown small.
    QLabel *preview(const char *name);
    static QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretch = true);
    // Shows or hides a control with the label that names it.
    static void setShown(QWidget *control, bool shown);

private:
    TPalette &m_palette;
    PaletteTab m_tab;
};
