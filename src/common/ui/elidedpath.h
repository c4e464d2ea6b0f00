#pragma once

#include <QLabel>
#include <QLineEdit>

// Read-only paths in fixed-size windows: a long path is shown with its middle cut
// ("C:\FRONT…\LISTS\mame.txt"), so that its drive and its file name both stay in
// view, and the whole path is the tooltip. The text itself stays whole: text()
// returns the full path, and the window does not grow with it.

// A label. Set the path with setPath so that the tooltip follows it.
class ElidedPathLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedPathLabel(QWidget *parent = nullptr);

    void setPath(const QString &path);
    // What the label shows at its present width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A path field, read-only or not. While it has the focus it shows the whole path, scrolled as
// any field is, so that it can be selected and copied. The tooltip is the path, followed on its
// own line by the field's hint when it has one.
class ElidedPathField : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)

public:
    explicit ElidedPathField(QWidget *parent = nullptr);

    QString hint() const { return m_hint; }
    void setHint(const QString &hint);

    // What the field shows at its present width when it does not have the focus.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
    void updateToolTip();

    QString m_hint;
};
