/*
 * Sets up the cutting-conditions window as a top-level window with its title and size.
 */
#include "cutting/Cuts.h"

TFormCuts* FormCuts = nullptr;

TFormCuts::TFormCuts(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(QStringLiteral("Режимы резания"));
    resize(668, 382);
}
