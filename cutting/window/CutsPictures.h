#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

namespace cutting {

// One piece of a formula line. Texts are rich text, so <sub> and <sup> work.
struct FormulaTerm {
    enum class Kind { Text, Fraction, RootOfFraction };
    Kind kind;
    QString upper; // the text, or the numerator
    QString lower; // the denominator
};

FormulaTerm FormulaText(const QString& text);
FormulaTerm FormulaFraction(const QString& numerator, const QString& denominator);
FormulaTerm FormulaRoot(const QString& numerator, const QString& denominator);

using FormulaLine = QList<FormulaTerm>;

// A formula as a screen reader says it, a line of text per line of the
// picture: "n := v·1000 / (D·π)".
QString FormulaReading(const QList<FormulaLine>& lines);

// A formula picture: lines of text, fractions and square roots, drawn left to
// right and centred on each line's fraction bar. The rich texts are laid out
// at the first paint and kept until the formula or the font changes.
class FormulaPicture : public QWidget {
    Q_OBJECT

public:
    explicit FormulaPicture(QWidget* parent = nullptr);
    ~FormulaPicture() override;

    void SetFormula(const QList<FormulaLine>& lines);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Layout;
    const Layout& Laid();

    QList<FormulaLine> lines_;
    std::unique_ptr<Layout> layout_; // none until painted, and after a change
};

// A small arrow that carries a value back into the parameter panel when clicked.
class LinkIcon : public QWidget {
    Q_OBJECT

public:
    explicit LinkIcon(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace cutting
