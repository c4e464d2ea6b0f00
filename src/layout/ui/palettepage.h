#pragma once

#include <QWidget>

class TLayoutObject;

// One tab of the "Tools" window: it shows attributes of the current object.
class PalettePage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The tab's caption, which also says for which kinds of object it is shown.
    virtual QString caption() const = 0;
    // Copies the object's attributes into the page's controls.
    virtual void fill(const TLayoutObject &object) = 0;
};
