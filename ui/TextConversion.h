#pragma once

#include <QString>

#include <string>

namespace ui {

// The behaviour classes speak UTF-8 standard strings; the widgets, QString.
inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace ui
