#pragma once

#include "layout/listeditoritems.h"

#include <functional>
#include <QDialog>
#include <QImage>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class TLayoutObject;
class ListEditorSurface;

// "List Editor": the items of a list placed with the mouse on a surface as large
// as the layout screen, freely or by their horizontal offsets, or all at once by
// a shape. The result goes back into the "Tools" window's fields.
class TListEditorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TListEditorDlg(QWidget *parent = nullptr);

    // Shows the object's items modally, in the mode of the button that opened it.
    void run(const TLayoutObject &list, ListEditorItems::Mode mode, int resolutionX, int resolutionY);

    const ListEditorItems &items() const { return m_items; }
    ListEditorSurface *surface() const { return m_surface; }

    // Handlers of the surface and the buttons.
    void Image1MouseDown(QPoint at, Qt::MouseButton button);
    void Image1MouseMove(QPoint at);
    void Image1MouseUp();
    void moveAll(int dx, int dy);
    void PerformClick();
    void ApplyAndCloseClick();

    // Test hook: when set, `run` calls it instead of showing the dialog.
    static void setTestDriver(std::function<void(TListEditorDlg &)> driver);

Q_SIGNALS:
    // The items for the Tools window's field of this mode; with `runApply` the
    // window applies them to the object at once ("Auto Apply").
    void applied(ListEditorItems::Mode mode, const QString &text, bool runApply);

private:
    void redraw();
    void changed();

    ListEditorItems m_items;
    int m_resolutionX = 640;
    int m_resolutionY = 480;
    ListEditorSurface *m_surface;
    QLabel *m_info;
    QCheckBox *m_autoApply;
    QToolButton *m_up;
    QToolButton *m_down;
    QComboBox *m_shapes;
    QSpinBox *m_amplitude;
    QLabel *m_yOffsetLabel;
    QSpinBox *m_yOffset;
};

// The drawing surface `Image1`: one pixel per layout pixel.
class ListEditorSurface : public QWidget
{
    Q_OBJECT

public:
    explicit ListEditorSurface(QWidget *parent = nullptr);
    QImage &image() { return m_image; }

Q_SIGNALS:
    void pressed(QPoint at, Qt::MouseButton button);
    void moved(QPoint at);
    void released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};
