#pragma once

#include <QProxyStyle>

namespace menumaker::ui {

// The application's style with a focus mark that can be seen: a 2-pixel outline in the text
// colour around the focused control (or the focused entry of a list), where the style's own
// mark is a faint tint.
class FocusMarkStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int kMarkWidth = 2;

    // One instance for the whole application, which owns it.
    static FocusMarkStyle *instance();

    // Gives `window` and every control in it this style.
    static void applyTo(QWidget &window);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    FocusMarkStyle() = default;
};

} // namespace menumaker::ui
