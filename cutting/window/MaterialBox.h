#pragma once

#include <QComboBox>

namespace cutting {

// The list of workpiece material groups: each item is a group's number, ISO
// letter and name. The list drops down as wide as its longest item; the box
// shows as much of the chosen one as fits, ending in an ellipsis, and the
// whole of it as its hint.
class MaterialBox : public QComboBox {
public:
    explicit MaterialBox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace cutting
