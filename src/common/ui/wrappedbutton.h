#pragma once

#include <QCheckBox>
#include <QRadioButton>

// A check box or radio button whose caption is longer than its fixed-size window
// is wide: the caption wraps onto further lines beside the indicator, and the whole
// caption takes clicks, as a one-line caption does.
template <typename Button> class WrappedButton : public Button
{
public:
    explicit WrappedButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};

extern template class WrappedButton<QCheckBox>;
extern template class WrappedButton<QRadioButton>;

// The names the forms use.
using WrapCheckBox = WrappedButton<QCheckBox>;
using WrapRadioButton = WrappedButton<QRadioButton>;
