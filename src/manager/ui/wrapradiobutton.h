#pragma once

#include <QRadioButton>

// A QRadioButton whose caption wraps when the window is too narrow for it.
class WrapRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit WrapRadioButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};
