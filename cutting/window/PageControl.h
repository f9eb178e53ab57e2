#pragma once

#include <QTabWidget>

namespace cutting {

// A page control whose tabs are as low as the classic ones (20 pixels), so the
// lowest calculation group fits its page.
class PageControl : public QTabWidget {
public:
    explicit PageControl(QWidget* parent = nullptr);
};

} // namespace cutting
